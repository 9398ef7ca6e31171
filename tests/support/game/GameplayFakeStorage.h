/*
 * Keeps two records: the current values, which loads answer from, and a history of saves, which
 * tests inspect. Clearing the store leaves the history untouched.
 */
#pragma once

#include "core/storage/IStorageManager.h"

#include <map>
#include <string>
#include <vector>

namespace support::game {

// A store in memory that keeps every value written under each key, in order.
class GameplayFakeStorage : public ::core::storage::IStorageManager {
public:
    std::map<std::string, std::vector<::core::storage::StorageValue>> writes;

    void saveData(const std::string& key, const ::core::storage::StorageValue& value) override
    {
        // A null save is recorded too, though it removes the key: saving 1, 2 and null makes
        // writesOf() 3 and leaves nothing to load.
        writes[key].push_back(value);
        if (value.is_null())
            _data.erase(key);
        else
            _data[key] = value;
    }
    ::core::storage::StorageValue loadData(const std::string& key) const override
    {
        const auto found = _data.find(key);
        return found == _data.end() ? ::core::storage::StorageValue() : found->second;
    }
    ::core::storage::StorageValue loadOrSetDefaultData(const std::string& key,
                                                       const ::core::storage::StorageValue& value) override
    {
        // A default becomes the current value without entering `writes`, so it does not count as a
        // save.
        if (!_data.count(key)) _data[key] = value;
        return _data[key];
    }
    void clearData() override { _data.clear(); }
    void destroy() override {}

    int writesOf(const std::string& key) const
    {
        // Uses find because operator[] would add an empty entry and cannot be used in a const
        // method.
        const auto found = writes.find(key);
        return found == writes.end() ? 0 : static_cast<int>(found->second.size());
    }

private:
    std::map<std::string, ::core::storage::StorageValue> _data;
};

}  // namespace support::game
