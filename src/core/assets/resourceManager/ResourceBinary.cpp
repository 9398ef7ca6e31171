/*
 * Returns the loaded bytes by reference, or one shared empty vector while the loader holds none.
 */
#include "core/assets/resourceManager/ResourceBinary.h"

namespace core::assets::resourceManager {

const std::vector<uint8_t>& ResourceBinary::content() const
{
    static const std::vector<uint8_t> none;
    const auto* content = fileContentAs<std::vector<uint8_t>>();
    return content ? *content : none;
}

}  // namespace core::assets::resourceManager
