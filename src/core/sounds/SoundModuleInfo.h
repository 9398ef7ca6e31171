/*
 * Describes the sound module, taking its name from the caller and its version from a constant
 * here.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::sounds {

class SoundModuleInfo : public modules::BaseModuleInfo {
public:
    static inline const std::string VERSION_1_0_3 = "1.0.3";

    explicit SoundModuleInfo(const std::string& name);

protected:
    static inline const std::string VERSION = "1.0.3";
};

}  // namespace core::sounds
