/*
 * Builds the storage manager from the module's parameters and hands it out under the interface
 * name. The manager exists only between initialize and destroy.
 */
#include "core/storage/StorageModule.h"

#include "core/Realization.h"
#include "core/storage/StorageModuleInfo.h"

namespace core::storage {

StorageModule::StorageModule(StorageManagerLocalStore::Opener open) : _open(std::move(open))
{
    _interfaces.push_back(INTERFACE_STORAGE_MANAGER);
    _info = std::make_shared<StorageModuleInfo>();
}

void StorageModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    BaseModule::initialize(context, params);
    const std::string name = params ? params->getOr<std::string>(PARAM_STORE_NAME, "") : "";
    const std::string path = params ? params->getOr<std::string>(PARAM_PATH, StorageManagerLocalStore::DEFAULT_PATH)
                                    : StorageManagerLocalStore::DEFAULT_PATH;
    _storageManager = std::make_shared<StorageManagerLocalStore>(name, path, _open);
    // Reported last, so the manager is already in place for whoever asks for it on this signal.
    handleModuleInitialization();
}

std::any StorageModule::getRealization(const std::string& interfaceName) const
{
    if (interfaceName != INTERFACE_STORAGE_MANAGER) return {};
    return makeRealization<IStorageManager>(_storageManager);
}

void StorageModule::destroy()
{
    BaseModule::destroy();
    // Others may still hold the shared manager; destroying it first closes its store for them too,
    // instead of waiting for the last holder.
    if (_storageManager) _storageManager->destroy();
    _storageManager.reset();
}

}  // namespace core::storage
