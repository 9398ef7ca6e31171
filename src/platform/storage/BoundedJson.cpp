/*
 * Builds the too-deep error's message, taking the limit from MAX_DEPTH.
 */
#include "platform/storage/BoundedJson.h"

#include <string>

namespace platform::storage {

BoundedJson::TooDeep::TooDeep()
    : std::invalid_argument("the JSON nests deeper than " + std::to_string(MAX_DEPTH) + " levels")
{}

}  // namespace platform::storage
