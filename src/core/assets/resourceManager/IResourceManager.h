#pragma once

#include "core/assets/resourceManager/IResource.h"
#include "core/assets/resourceManager/factory/ILoaderFactory.h"
#include "core/assets/resourceManager/factory/IResourceFactory.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace core::assets::resourceManager {

class ILoaderResourceList;

// Resources made by loader factories under text ids, queued as they are made: at most ten in
// the loading queue, the rest pending in creation order. Nothing starts until
// initiateQueueLoading(); from then on every finish, success or failure, lets the next one in.
class IResourceManager {
public:
    virtual ~IResourceManager() = default;

    virtual void initialize() = 0;
    virtual void destroy() = 0;

    // A missing resource factory clears an earlier one: the id's resources are then plain.
    virtual void registeredFactory(const std::string& id, std::shared_ptr<factory::ILoaderFactory> loaderFactory,
                                   std::shared_ptr<factory::IResourceFactory> resourceFactory = nullptr) = 0;

    // Each call queues a new resource.
    virtual std::shared_ptr<IResource> createStringFile(const std::string& path) = 0;
    virtual std::shared_ptr<IResource> createImageFile(const std::string& path, bool useVersion = true) = 0;
    virtual std::shared_ptr<IResource> createBinaryFile(const std::string& path) = 0;
    // The queued resource of the same id and path, or a new one. Throws when no loader
    // factory has the id.
    virtual std::shared_ptr<IResource> createResource(const std::string& id, const std::string& path,
                                                      std::vector<std::any> args = {}) = 0;
    virtual std::shared_ptr<ILoaderResourceList> createResourceList() = 0;

    virtual void initiateQueueLoading() = 0;
};

}  // namespace core::assets::resourceManager
