#pragma once

#include "core/assets/resourceManager/loader/AwaitedLoad.h"
#include "core/assets/resourceManager/loader/ILoader.h"

#include <memory>
#include <string>

namespace core::assets::fileManager {
class IFileManager;
}  // namespace core::assets::fileManager

namespace core::assets::resourceManager::loader {

// The base of every loader. A loader replaces startLoading() and ends it with loadComplete()
// or loadError(). One whose destroy() drops what a load needs returns true from release(); a
// later load() of it then answers "errorLoad" instead of working on cleared state.
class Loader : public ILoader {
public:
    static inline const std::string COMPLETE_LOAD = "completeLoad";
    static inline const std::string ERROR_LOAD = "errorLoad";

    Loader(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path);

    const std::string& resourceId() const override { return _resourceId; }
    const std::string& path() const override { return _path; }
    double progress() const override { return _progress; }

    void load() final;
    void destroy() final;

protected:
    virtual void startLoading();  // throws "Error: must be overridden"
    virtual bool release() { return false; }

    void loadComplete();
    void loadError(const std::string& text = {});

    // Waits for a file or file list of this load: arrived(it) once loaded; one that fails is
    // unloaded and ends the load in "errorLoad" with its error text.
    template <typename Source, typename Arrived>
    void await(AwaitedLoad<Source>& load, std::shared_ptr<Source> source, Arrived arrived)
    {
        load.start(std::move(source), std::move(arrived),
                   [this](std::shared_ptr<Source> failed, const std::string& text) {
                       failed->unload();
                       loadError(text);
                   });
    }

    std::shared_ptr<fileManager::IFileManager> _fileManager;
    std::string _resourceId;
    std::string _path;
    double _progress = 0;

private:
    bool _released = false;
};

}  // namespace core::assets::resourceManager::loader
