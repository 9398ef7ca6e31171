/*
 * Holds the client's limits, counts and timings as plain values, with defaults for each. A record
 * comes either from the constructor, which takes four of the values, or from Default, which also
 * turns idle detection on. The setters then adjust timings, validation and storage; the two
 * message counts have none, so they stay as constructed unless a whole record is assigned over.
 */
#pragma once

#include "core/analytic/ValidationOptions.h"

#include <optional>
#include <string>

namespace core::analytic {

// The analytics client's tuning. The three length limits are fixed at construction. Without a
// validation option the queues take every message unchecked.
class Settings {
public:
    static constexpr int MAX_PAYLOAD_KEY_LENGTH = 50;
    static constexpr int MAX_PAYLOAD_VALUE_LENGTH = 255;
    static constexpr int MAX_EVENT_NAME_LENGTH = 50;
    static constexpr int DEFAULT_OFFLINE_MESSAGES_COUNT = 100;
    static constexpr int DEFAULT_BATCH_MESSAGES_COUNT = 20;
    static constexpr unsigned DEFAULT_FLUSH_TIME = 1000;
    // 5 * 60 * 1000 is 300000 ms, five minutes.
    static constexpr int DEFAULT_IDLE_TIMEOUT = 5 * 60 * 1000;
    static constexpr unsigned DEFAULT_ENVIRONMENT_CHECK_TIMEOUT = 1000;

    // The idle timeout is not a parameter and stays 0 here, so a record built this way has no idle
    // detection until setIdleTimeout is called.
    Settings(int offlineMessagesCount, int batchMessagesCount, unsigned flushTime,
             std::optional<ValidationOptions> validationOptions)
        : _offlineMessagesCount(offlineMessagesCount),
          _batchMessagesCount(batchMessagesCount),
          _flushTime(flushTime),
          _validationOptions(validationOptions)
    {}

    // A new record at every call.
    static Settings Default()
    {
        // Silent is passed as a present option, so default settings do validate; only an empty
        // option turns the checks off.
        Settings settings(DEFAULT_OFFLINE_MESSAGES_COUNT, DEFAULT_BATCH_MESSAGES_COUNT, DEFAULT_FLUSH_TIME,
                          ValidationOptions::Silent);
        // Needed because the constructor leaves the timeout at 0.
        settings.setIdleTimeout(DEFAULT_IDLE_TIMEOUT);
        return settings;
    }

    int maxPayloadKeyLength() const { return _maxPayloadKeyLength; }
    int maxPayloadValueLength() const { return _maxPayloadValueLength; }
    int maxEventNameLength() const { return _maxEventNameLength; }
    int offlineMessagesCount() const { return _offlineMessagesCount; }
    int batchMessagesCount() const { return _batchMessagesCount; }
    unsigned flushTime() const { return _flushTime; }
    unsigned environmentCheckTimeout() const { return _environmentCheckTimeout; }
    std::optional<ValidationOptions> validationOptions() const { return _validationOptions; }
    int idleTimeout() const { return _idleTimeout; }  // ms; 0: no idle detection
    bool usePersistentStorage() const { return _usePersistentStorage; }

    void setFlushTime(unsigned value) { _flushTime = value; }
    void setEnvironmentCheckTimeout(unsigned value) { _environmentCheckTimeout = value; }
    // Passing std::nullopt is how validation is switched off after construction.
    void setValidationOptions(std::optional<ValidationOptions> value) { _validationOptions = value; }
    // The value is signed and stored unchecked, while the flush and environment check times are
    // unsigned.
    void setIdleTimeout(int value) { _idleTimeout = value; }
    void setUsePersistentStorage(bool value) { _usePersistentStorage = value; }

    // Every field with its value, one per line; a tracing aid.
    std::string toString() const;

private:
    // These three have no constructor parameter and no setter, so they hold the MAX_ constants in
    // every record.
    int _maxPayloadKeyLength = MAX_PAYLOAD_KEY_LENGTH;
    int _maxPayloadValueLength = MAX_PAYLOAD_VALUE_LENGTH;
    int _maxEventNameLength = MAX_EVENT_NAME_LENGTH;
    int _offlineMessagesCount;
    int _batchMessagesCount;
    unsigned _flushTime;
    std::optional<ValidationOptions> _validationOptions;
    int _idleTimeout = 0;
    unsigned _environmentCheckTimeout = DEFAULT_ENVIRONMENT_CHECK_TIMEOUT;
    bool _usePersistentStorage = true;
};

}  // namespace core::analytic
