#pragma once

#include "core/assets/fileManager/IFile.h"
#include "core/assets/fileManager/IFileInfo.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace core::assets::fileManager {

class FileList;

// Files by the name they were asked for. Relative URLs get the root path; every file made here
// stays registered until removeFile, until an archive entry of its name replaces it, or until
// destroy.
class IFileManager : public platform::events::EventDispatcher {
public:
    virtual void initialize() = 0;
    virtual void destroy() = 0;

    virtual const std::string& rootPath() const = 0;
    virtual void setRootPath(const std::string& rootPath) = 0;

    // The file registered under info's name, or a new one (registered unless cache is false).
    virtual std::shared_ptr<IFile> createFileFromFileInfo(const std::shared_ptr<IFileInfo>& info, bool cache = true,
                                                          bool useRootPath = true) = 0;
    virtual std::shared_ptr<FileList> createFilesFromFileInfoList(std::vector<std::shared_ptr<IFileInfo>> list,
                                                                  bool cash = false) = 0;
    virtual bool isLoadedFile(const std::string& name) const = 0;  // registered, loaded or not
    virtual std::shared_ptr<IFile> getFile(const std::string& name) const = 0;
    virtual std::shared_ptr<IFileInfo> createFileInfo(const std::string& path) const = 0;
    virtual bool removeFile(const std::string& name) = 0;
};

}  // namespace core::assets::fileManager
