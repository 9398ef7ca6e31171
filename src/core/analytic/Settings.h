#pragma once

#include "core/analytic/ValidationOptions.h"

namespace core::analytic {

// The analytics client's tuning.
class Settings {
public:
    Settings(int offlineMessagesCount, int batchMessagesCount, unsigned flushTime, ValidationOptions validationOptions)
        : _offlineMessagesCount(offlineMessagesCount),
          _batchMessagesCount(batchMessagesCount),
          _flushTime(flushTime),
          _validationOptions(validationOptions)
    {}

    // A new record at every call.
    static Settings Default()
    {
        Settings settings(100, 20, 1000, ValidationOptions::Silent);
        settings.setIdleTimeout(5 * 60 * 1000);
        return settings;
    }

    int maxPayloadKeyLength() const { return 50; }
    int maxPayloadValueLength() const { return 255; }
    int maxEventNameLength() const { return 50; }
    int offlineMessagesCount() const { return _offlineMessagesCount; }
    int batchMessagesCount() const { return _batchMessagesCount; }
    unsigned flushTime() const { return _flushTime; }
    unsigned environmentCheckTimeout() const { return _environmentCheckTimeout; }
    ValidationOptions validationOptions() const { return _validationOptions; }
    int idleTimeout() const { return _idleTimeout; }
    bool usePersistentStorage() const { return _usePersistentStorage; }

    void setFlushTime(unsigned value) { _flushTime = value; }
    void setEnvironmentCheckTimeout(unsigned value) { _environmentCheckTimeout = value; }
    void setValidationOptions(ValidationOptions value) { _validationOptions = value; }
    void setIdleTimeout(int value) { _idleTimeout = value; }
    void setUsePersistentStorage(bool value) { _usePersistentStorage = value; }

private:
    int _offlineMessagesCount;
    int _batchMessagesCount;
    unsigned _flushTime;
    ValidationOptions _validationOptions;
    int _idleTimeout = 0;  // 0: no idle detection
    unsigned _environmentCheckTimeout = 1000;
    bool _usePersistentStorage = true;
};

}  // namespace core::analytic
