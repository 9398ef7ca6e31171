#pragma once

#include "core/assets/fileManager/IFile.h"
#include "core/assets/fileManager/IFileInfo.h"
#include "platform/events/EventDispatcher.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core::assets::fileManager {

class IFileManager;

// Loads several files as one: "complete" when all have loaded (inside load() when they had),
// "error" at the first failure, after which every file it started is unloaded.
// The names in one list are distinct.
class FileList : public platform::events::EventDispatcher, public std::enable_shared_from_this<FileList> {
public:
    FileList(IFileManager& fileManager, std::vector<std::shared_ptr<IFileInfo>> list, bool cash);
    ~FileList() override;

    bool isLoaded() const;
    std::shared_ptr<IFile> getLoadedFile(const std::string& name) const;

    void load();
    void unload();

private:
    void stopListening();
    void onFileComplete(platform::events::Event& event);
    void onFileError(platform::events::Event& event);
    void fail(const std::string& text);

    IFileManager& _fileManager;
    std::vector<std::shared_ptr<IFileInfo>> _list;
    bool _cash;
    size_t _countLoad;
    size_t _countLoaded = 0;
    bool _unloaded = false;
    std::vector<std::shared_ptr<IFile>> _listLoader;
    std::map<std::string, std::shared_ptr<IFile>> _listLoadedFile;
};

}  // namespace core::assets::fileManager
