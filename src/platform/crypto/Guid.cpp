/*
 * Draws a random UUID from libuuid and returns it as lowercase text.
 */
#include "platform/crypto/Guid.h"

#include <uuid/uuid.h>

namespace platform::crypto {

std::string Guid::create()
{
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters plus the terminating zero that uuid_unparse_lower writes.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace platform::crypto
