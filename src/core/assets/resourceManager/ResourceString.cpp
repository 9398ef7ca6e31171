/*
 * Gives a resource's loaded content as text, or an empty string when there is no text.
 */
#include "core/assets/resourceManager/ResourceString.h"

namespace core::assets::resourceManager {

const std::string& ResourceString::content() const
{
    // Static, so the returned reference outlives the call.
    static const std::string none;
    const auto* content = fileContentAs<std::string>();
    return content ? *content : none;
}

}  // namespace core::assets::resourceManager
