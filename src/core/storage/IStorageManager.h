#pragma once

#include "platform/storage/ILocalStore.h"

#include <string>

namespace core::storage {

using StorageValue = platform::storage::StoreValue;

// The persistent key-value store the game keeps its progress and settings in.
class IStorageManager {
public:
    virtual ~IStorageManager() = default;

    // Stores the value and writes the store to disk; null removes the key.
    virtual void saveData(const std::string& key, const StorageValue& value) = 0;
    // Null when nothing is stored.
    virtual StorageValue loadData(const std::string& key) const = 0;
    // The stored value; when there is none, stores the default first and returns it.
    virtual StorageValue loadOrSetDefaultData(const std::string& key, const StorageValue& defaultValue) = 0;
    virtual void clearData() = 0;
    virtual void destroy() = 0;
};

}  // namespace core::storage
