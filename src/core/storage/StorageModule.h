/*
 * Declares the module that owns the storage manager and ties its life to initialize and destroy.
 * The opener given at construction is kept until initialize, where the store is really opened.
 */
#pragma once

#include "core/modules/BaseModule.h"
#include "core/storage/StorageManagerLocalStore.h"

namespace core::storage {

// Opens the local store named by its parameter and publishes IStorageManager; reports within
// initialize.
class StorageModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "StorageModule";
    static inline const std::string PARAM_STORE_NAME = "param.StorgeModule.storeName";
    static inline const std::string PARAM_PATH = "param.StorageModule.path";
    // Built from the interface type itself; getRealization answers to this exact string and
    // returns an empty any for others.
    static inline const std::string INTERFACE_STORAGE_MANAGER = platform::base::qualifiedName<IStorageManager>();

    explicit StorageModule(StorageManagerLocalStore::Opener open = StorageManagerLocalStore::fileOpener());

    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    void destroy() override;

private:
    StorageManagerLocalStore::Opener _open;
    std::shared_ptr<StorageManagerLocalStore> _storageManager;
};

}  // namespace core::storage
