#pragma once

#include "core/assets/resourceManager/IResource.h"
#include "core/assets/resourceManager/loader/LoaderFile.h"

#include <memory>

namespace core::assets::resourceManager {

// A resource over one loader. load() on a finished resource sends its outcome again; load()
// while loading does nothing; unload() destroys the loader's work and starts over on the next
// load(). isLoaded is true after a failure too.
class Resource : public IResource, public std::enable_shared_from_this<Resource> {
public:
    explicit Resource(std::shared_ptr<loader::ILoader> loader);
    ~Resource() override;

    const std::string& path() const override { return _loader->path(); }
    std::string resourceId() const override { return _loader->resourceId(); }
    bool isLoaded() const override { return _isLoaded; }
    double progress() const override { return _loader->progress(); }
    bool hasFailed() const override { return _error; }

    void load() override;
    void unload() override;

    const std::shared_ptr<loader::ILoader>& loader() const { return _loader; }

protected:
    // What a file loader holds, as T; null for other loaders or before "complete".
    template <typename T>
    const T* fileContentAs() const
    {
        const auto* file = dynamic_cast<const loader::LoaderFile*>(_loader.get());
        return file ? std::any_cast<T>(&file->content()) : nullptr;
    }

private:
    void stopListening();
    void onCompleteLoad(platform::events::Event& event);
    void onErrorLoad(platform::events::Event& event);

    std::shared_ptr<loader::ILoader> _loader;
    bool _create = false;
    bool _isLoaded = false;
    bool _error = false;
};

}  // namespace core::assets::resourceManager
