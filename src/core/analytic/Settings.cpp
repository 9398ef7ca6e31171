/*
 * Writes the settings out as "name = value" lines for traces, and reads them without changing
 * them.
 */
#include "core/analytic/Settings.h"

#include <sstream>

namespace core::analytic {

std::string Settings::toString() const
{
    std::ostringstream out;
    // The inner call is qualified because plain toString would find this member first, which takes
    // no argument. An empty option prints "none", and the last line has no newline.
    out << "maxPayloadKeyLength = " << _maxPayloadKeyLength << "\n"
        << "maxPayloadValueLength = " << _maxPayloadValueLength << "\n"
        << "maxEventNameLength = " << _maxEventNameLength << "\n"
        << "offlineMessagesCount = " << _offlineMessagesCount << "\n"
        << "batchMessagesCount = " << _batchMessagesCount << "\n"
        << "flushTime = " << _flushTime << "\n"
        << "validationOptions = " << (_validationOptions ? core::analytic::toString(*_validationOptions) : "none")
        << "\n"
        << "idleTimeout = " << _idleTimeout << "\n"
        << "environmentCheckTimeout = " << _environmentCheckTimeout << "\n"
        << "usePersistentStorage = " << (_usePersistentStorage ? "true" : "false");
    return out.str();
}

}  // namespace core::analytic
