/*
 * Wires the three asset managers together and hands them out by interface name. The constructor
 * only announces the names; the managers exist from initialize until destroy, and getRealization
 * matches a requested name to one of them. Optional parameters adjust texture creation, the root
 * path and the version that files put on their requests.
 */
#include "core/assets/AssetsModule.h"

#include "core/Realization.h"
#include "core/assets/AssetsModuleInfo.h"
#include "core/assets/AssetsVersion.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/common/logger/ErrorLog.h"

namespace core::assets {

AssetsModule::AssetsModule()
{
    _interfaces.push_back(INTERFACE_FILE_MANAGER);
    _interfaces.push_back(INTERFACE_RESOURCE_MANAGER);
    _interfaces.push_back(INTERFACE_TEXTURE_MANAGER);
    _info = std::make_shared<AssetsModuleInfo>();
}

void AssetsModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    BaseModule::initialize(context, params);
    _fileManager = std::make_shared<fileManager::FileManager>();
    _resourceManager = std::make_shared<resourceManager::ResourceManager>(_fileManager);
    _textureManager = std::make_shared<textureManager::TextureManager>(_resourceManager, _fileManager);
    _fileManager->initialize();
    _resourceManager->initialize();
    // Absent or 0 means the default.
    const auto nonZeroOr = [&](const std::string& key, int fallback) {
        // Null params, a missing key and a stored 0 all give 0 here and so end in the fallback,
        // for example 25 for the creation interval.
        const int value = params ? params->getOr<int>(key, 0) : 0;
        return value != 0 ? value : fallback;
    };
    _textureManager->initialize(nonZeroOr(INTERVAL_CREATION_TEXTURE_MS, DEFAULT_INTERVAL_CREATION_TEXTURE_MS),
                                nonZeroOr(GPU_MEMORY_LIMIT, DEFAULT_GPU_MEMORY_LIMIT_MB));

    // The root path must be set after the file manager's initialize, which clears it. An empty
    // version is skipped, so the static version keeps its earlier value.
    if (params) {
        if (const auto* baseUrl = params->get<std::string>(PARAM_BASE_URL)) _fileManager->setRootPath(*baseUrl);
        if (const auto* version = params->get<std::string>(ASSETS_VERSION); version && !version->empty())
            AssetsVersion::_version = *version;
    }
    handleModuleInitialization();
}

std::any AssetsModule::getRealization(const std::string& interfaceName) const
{
    if (interfaceName == INTERFACE_FILE_MANAGER) return makeRealization<fileManager::IFileManager>(_fileManager);
    if (interfaceName == INTERFACE_RESOURCE_MANAGER)
        return makeRealization<resourceManager::IResourceManager>(_resourceManager);
    if (interfaceName == INTERFACE_TEXTURE_MANAGER)
        return makeRealization<textureManager::ITextureManager>(_textureManager);
    // An unknown name is logged and answered with an empty std::any.
    core::common::logger::ErrorLog::add("interface not registred");
    return {};
}

void AssetsModule::destroy()
{
    BaseModule::destroy();
    // The file manager goes last because the other two were built over it. The null checks cover a
    // destroy without an earlier initialize.
    if (_resourceManager) _resourceManager->destroy();
    if (_textureManager) _textureManager->destroy();
    if (_fileManager) _fileManager->destroy();
    _resourceManager.reset();
    _textureManager.reset();
    _fileManager.reset();
}

}  // namespace core::assets
