/*
 * Orders messages by createTimeNumber through two comparisons, as a subtraction could overflow
 * int64 or not fit the int result.
 */
#include "trellan/analytics/sdk/impl/model/EventMessage.h"

namespace trellan::analytics::sdk::impl::model {

int EventMessage::compareByCreateTime(const EventMessage& a, const EventMessage& b)
{
    if (a.createTimeNumber > b.createTimeNumber) return 1;
    if (a.createTimeNumber < b.createTimeNumber) return -1;
    return 0;
}

}  // namespace trellan::analytics::sdk::impl::model
