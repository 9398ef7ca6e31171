/*
 * Gives the asset managers one owner and names the strings by which the rest of the program
 * reaches them. Whoever starts the module may pass settings under the parameter keys; users then
 * ask getRealization for a manager by one of the interface names.
 */
#pragma once

#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/modules/BaseModule.h"

#include <memory>

namespace core::assets {

// The first module of the start: builds the file manager, the resource manager over it and the
// texture manager over both, publishes all three and reports within initialize.
class AssetsModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "AssetsModule";
    static inline const std::string PARAM_BASE_URL = "param.AssetsModule.baseUrl";
    static inline const std::string ASSETS_VERSION = "param.AssetsModule.assetsVersion";
    static inline const std::string INTERVAL_CREATION_TEXTURE_MS = "interval_creation_texture_ms";
    static inline const std::string GPU_MEMORY_LIMIT = "gpu_memory_limit";
    // The interface names are derived from the interface types, so a lookup should use these
    // constants rather than a string typed by hand.
    static inline const std::string INTERFACE_FILE_MANAGER = platform::base::qualifiedName<fileManager::IFileManager>();
    static inline const std::string INTERFACE_RESOURCE_MANAGER =
        platform::base::qualifiedName<resourceManager::IResourceManager>();
    static inline const std::string INTERFACE_TEXTURE_MANAGER =
        platform::base::qualifiedName<textureManager::ITextureManager>();
    // The defaults also replace an explicit 0, so a caller cannot ask for an interval or a limit
    // of 0.
    static constexpr int DEFAULT_INTERVAL_CREATION_TEXTURE_MS = 25;
    static constexpr int DEFAULT_GPU_MEMORY_LIMIT_MB = 256;

    AssetsModule();

    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    void destroy() override;

private:
    // Null until initialize and again after destroy; getRealization passes on whatever they hold
    // at that moment.
    std::shared_ptr<fileManager::IFileManager> _fileManager;
    std::shared_ptr<resourceManager::IResourceManager> _resourceManager;
    std::shared_ptr<textureManager::ITextureManager> _textureManager;
};

}  // namespace core::assets
