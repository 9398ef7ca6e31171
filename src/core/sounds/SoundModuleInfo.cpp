/*
 * Declares that the sound module depends on the assets module.
 */
#include "core/sounds/SoundModuleInfo.h"

namespace core::sounds {

SoundModuleInfo::SoundModuleInfo(const std::string& name) : BaseModuleInfo(name, VERSION)
{
    addDependency("AssetsModule");
}

}  // namespace core::sounds
