/*
 * Groups resources made by a manager that is held by reference, so the manager has to live at
 * least until the last add call returns.
 */
#pragma once

#include "core/assets/resourceManager/ILoaderResourceList.h"

namespace core::assets::resourceManager {

class IResourceManager;

// Owned by a shared_ptr, the list can keep itself alive while it sends an event.
class LoaderResourceList : public ILoaderResourceList, public std::enable_shared_from_this<LoaderResourceList> {
public:
    explicit LoaderResourceList(IResourceManager& resourceManager) : _resourceManager(resourceManager) {}
    ~LoaderResourceList() override;

    void addStringFile(const std::string& path) override;
    void addImageFile(const std::string& path) override;
    void addBinaryFile(const std::string& path) override;
    void addResource(const std::string& id, const std::string& path, std::vector<std::any> args = {}) override;

    void load() override;  // only the first call does anything
    bool isLoaded() const override;
    std::shared_ptr<IResource> getResource(const std::string& path) const override;

private:
    bool allFinished() const;
    void stopListening();
    void fail(const std::any& error);
    void onResourceComplete(platform::events::Event& event);
    void onResourceError(platform::events::Event& event);

    IResourceManager& _resourceManager;
    // In the order they were added; emptied by the first failure.
    std::vector<std::shared_ptr<IResource>> _listcreateResource;
    bool _load = false;
    // Set by fail() and never cleared, so a failed list stays failed.
    bool _failed = false;
};

}  // namespace core::assets::resourceManager
