/*
 * Keeps key-value data in memory and lets a test choose how each flush ends. Code under test reads
 * and writes through the store interface, while the test sets the answer beforehand and reads the
 * counters afterwards. A pending flush stays open until the test calls settlePending, which
 * dispatches the success or failure event to listeners.
 */
#pragma once

#include "platform/storage/ILocalStore.h"
#include "platform/storage/StorageError.h"

#include <string>

namespace support::storage {

// A local store in memory whose flush answers what the test says, to drive the pending path.
class FakeLocalStore : public platform::storage::ILocalStore {
public:
    enum class Answer { Flushed, Pending, Throw };

    Answer answer = Answer::Flushed;
    int flushes = 0;
    int clears = 0;

    platform::storage::StoreValue get(const std::string& key) const override
    {
        auto found = _data.find(key);
        return found == _data.end() ? platform::storage::StoreValue() : *found;
    }
    void set(const std::string& key, platform::storage::StoreValue value) override
    {
        // Storing null removes the key, so data() holds no entry for it and get() falls back to a
        // default value.
        if (value.is_null())
            _data.erase(key);
        else
            _data[key] = std::move(value);
    }
    const platform::storage::StoreValue& data() const override { return _data; }

    platform::storage::FlushStatus flush() override
    {
        // Counted before the throw, so failed attempts are included.
        ++flushes;
        if (answer == Answer::Throw) throw platform::storage::StorageError("disk full");
        return answer == Answer::Pending ? platform::storage::FlushStatus::Pending
                                         : platform::storage::FlushStatus::Flushed;
    }
    void clear() override
    {
        ++clears;
        _data = platform::storage::StoreValue::object();
    }

    // What the runtime sends once the user has answered a pending flush.
    void settlePending(bool succeeded)
    {
        dispatchEventWith(NET_STATUS, false, platform::storage::NetStatus{succeeded ? FLUSH_SUCCESS : FLUSH_FAILED});
    }

private:
    platform::storage::StoreValue _data = platform::storage::StoreValue::object();
};

}  // namespace support::storage
