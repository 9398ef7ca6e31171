#pragma once

#include "core/assets/resourceManager/IResource.h"
#include "platform/events/EventDispatcher.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core::assets::resourceManager {

class IResourceManager;

// Loads a set of files and resources as one and reports once: "complete" when all have loaded,
// "error" when all have finished and one or more failed. It starts its files itself; the other
// resources start through the manager's queue. A batch may be loaded again after it ended:
// members that had finished count at once, so a member that failed keeps every later load of
// the batch ending in "error".
class BatchResourceLoader : public platform::events::EventDispatcher,
                            public std::enable_shared_from_this<BatchResourceLoader> {
public:
    explicit BatchResourceLoader(IResourceManager& resourceManager) : _rm(resourceManager) {}
    ~BatchResourceLoader() override;

    void add(const std::shared_ptr<IResource>& resource);
    void load();

    bool isLoaded() const;    // every member has finished; false after destroy
    double progress() const;  // 1 after a "complete"; members finished / members added while loading

    std::shared_ptr<IResource> getResourceLoadeded(const std::string& path) const;
    const std::vector<std::shared_ptr<IResource>>& getErrorLoadedResources() const { return _errorLoadedResources; }
    // What the first member that failed said of it ("Error: ... URL: ..."); empty when none said.
    const std::string& firstFailure() const { return _firstFailure; }

    void destroy();  // unloads every member

private:
    using Members = std::map<std::string, std::shared_ptr<IResource>>;

    static bool finished(const IResource& member) { return member.isLoaded() || member.hasFailed(); }
    bool holds(const std::string& path) const;
    void listen(IResource& member);
    void stopListening(IResource& member);
    void recordFailure(const std::shared_ptr<IResource>& member);
    void countFinished(platform::events::Event& event, bool failed);
    void onMemberComplete(platform::events::Event& event);
    void onMemberError(platform::events::Event& event);
    void endLoad();

    IResourceManager& _rm;
    Members _batchFiles;
    Members _batchTextures;
    size_t _countLoad = 0;
    size_t _countLoaded = 0;
    bool _isLoading = false;
    bool _isLoaded = false;
    bool _destroyed = false;
    std::vector<std::shared_ptr<IResource>> _errorLoadedResources;
    std::string _firstFailure;
};

}  // namespace core::assets::resourceManager
