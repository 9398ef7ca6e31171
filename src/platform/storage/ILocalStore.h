#pragma once

#include "platform/events/EventDispatcher.h"

#include <nlohmann/json.hpp>

#include <string>

namespace platform::storage {

// A stored value: text, number, boolean or a nested record. Null means "no value".
using StoreValue = nlohmann::json;

enum class FlushStatus {
    Flushed,  // on disk
    Pending,  // waiting for the user; a NetStatus event tells the outcome later
};

// Data of the NET_STATUS event that settles a pending flush.
struct NetStatus {
    std::string code;
};

// The runtime's local store: one named record, kept whole in memory and written on flush().
class ILocalStore : public events::EventDispatcher {
public:
    static inline const std::string NET_STATUS = "netStatus";
    static inline const std::string FLUSH_SUCCESS = "SharedObject.Flush.Success";
    static inline const std::string FLUSH_FAILED = "SharedObject.Flush.Failed";

    // The value under the key; null when there is none.
    virtual StoreValue get(const std::string& key) const = 0;
    // Null removes the key.
    virtual void set(const std::string& key, StoreValue value) = 0;
    // The whole record, an object.
    virtual const StoreValue& data() const = 0;

    // Throws StorageError when the record cannot be written.
    virtual FlushStatus flush() = 0;
    // Removes every key, in memory and on disk.
    virtual void clear() = 0;
};

}  // namespace platform::storage
