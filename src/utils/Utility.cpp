/*
 * Counts tile ids up from a file-local zero; nothing resets the counter.
 */
#include "utils/Utility.h"

namespace utils {

namespace {
int nextId = 0;
}  // namespace

int Utility::generateUniqueId()
{
    return nextId++;
}

}  // namespace utils
