/*
 * Declares a manager that turns an id and a path into a resource and queues it for loading.
 * Factories are kept in two maps by string id: one kind makes the loader, the other wraps that
 * loader in the resource handed back. Resources wait in one queue and load in another, which the
 * passes of initiateQueueLoading work through by position.
 */
#pragma once

#include "core/assets/resourceManager/IResourceManager.h"

#include <deque>
#include <unordered_map>

namespace core::assets::fileManager {
class IFileManager;
}  // namespace core::assets::fileManager

namespace core::assets::resourceManager {

class ResourceManager : public IResourceManager {
public:
    static constexpr size_t MAX_LOADING_QUEUE = 10;

    explicit ResourceManager(std::shared_ptr<fileManager::IFileManager> fileManager);
    ~ResourceManager() override;

    void initialize() override;
    void destroy() override;

    // The resource factory may be left out, in which case a null pointer arrives for that id.
    void registeredFactory(const std::string& id, std::shared_ptr<factory::ILoaderFactory> loaderFactory,
                           std::shared_ptr<factory::IResourceFactory> resourceFactory = nullptr) override;

    std::shared_ptr<IResource> createStringFile(const std::string& path) override;
    std::shared_ptr<IResource> createImageFile(const std::string& path, bool useVersion = true) override;
    std::shared_ptr<IResource> createBinaryFile(const std::string& path) override;
    std::shared_ptr<IResource> createResource(const std::string& id, const std::string& path,
                                              std::vector<std::any> args = {}) override;
    std::shared_ptr<ILoaderResourceList> createResourceList() override;

    void initiateQueueLoading() override;

private:
    std::shared_ptr<factory::ILoaderFactory> loaderFactory(const std::string& id) const;
    std::shared_ptr<IResource> createNew(const std::string& id, const std::string& path, bool versioned);
    std::shared_ptr<IResource> queue(std::shared_ptr<loader::ILoader> loader);
    void admit(const std::shared_ptr<IResource>& resource);
    void stopListening(IResource& resource);
    void onResourceFinished(platform::events::Event& event);
    void onResourceUnload(platform::events::Event& event);

    std::shared_ptr<fileManager::IFileManager> _fileManager;
    // A place is emptied rather than removed while a pass runs, so the pass's positions hold.
    std::vector<std::shared_ptr<IResource>> _loadingQueue;
    std::deque<std::shared_ptr<IResource>> _pendingQueue;
    std::unordered_map<std::string, std::shared_ptr<factory::ILoaderFactory>> _listFactoryLoader;
    std::unordered_map<std::string, std::shared_ptr<factory::IResourceFactory>> _listFactoryResource;
    std::shared_ptr<factory::IResourceFactory> _resourceFactoryBase;
    // A count rather than a flag, because passes can nest: a loader may end inside load(), and a
    // listener called there can start a second pass. The depth then goes 1, 2, 1, 0, so the end of
    // the inner pass does not look like the end of the outer one.
    int _passDepth = 0;  // passes of initiateQueueLoading running
};

}  // namespace core::assets::resourceManager
