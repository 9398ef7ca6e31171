#pragma once

#include "core/storage/IStorageManager.h"
#include "platform/events/Event.h"
#include "platform/storage/ILocalStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace core::storage {

// The store over the runtime's local store. When that cannot be opened, or its first flush is
// refused, it keeps the values in memory for the rest of the run, and the player is told so: one
// line on stderr that names the reason ("Progress will not be kept: ..."). A later save that
// fails says so on stderr once for each run of failures, and once more when a save succeeds again.
class StorageManagerLocalStore : public IStorageManager {
public:
    using LocalStorePtr = std::shared_ptr<platform::storage::ILocalStore>;
    using Opener = std::function<LocalStorePtr(const std::string& storeName, const std::string& path)>;

    static inline const std::string DEFAULT_PATH = "/";

    // Opens LocalStore files in the app storage folder.
    static Opener fileOpener();

    explicit StorageManagerLocalStore(const std::string& storeName, const std::string& path = DEFAULT_PATH,
                                      Opener open = fileOpener());
    ~StorageManagerLocalStore() override;

    void saveData(const std::string& key, const StorageValue& value) override;
    StorageValue loadData(const std::string& key) const override;
    StorageValue loadOrSetDefaultData(const std::string& key, const StorageValue& defaultValue) override;
    void clearData() override;
    void destroy() override;

private:
    void onNetStatus(platform::events::Event& event);
    // Keeps what the store holds so far, so nothing saved earlier in the run is lost, and tells the
    // player.
    void fallBackToMemory(const std::string& reason);
    void dropStore();

    LocalStorePtr _localStore;
    std::optional<StorageValue> _localData;
    bool _savesFailing = false;
};

}  // namespace core::storage
