/*
 * Declares the registry through which files are created, shared and removed by name. The root path
 * is applied when a file is created, so it has to be set before the first requests.
 */
#pragma once

#include "core/assets/fileManager/IFileManager.h"

#include <unordered_map>

namespace core::assets::fileManager {

class FileManager : public IFileManager {
public:
    FileManager() = default;
    ~FileManager() override;

    void initialize() override;
    void destroy() override;

    const std::string& rootPath() const override { return _rootPath; }
    // Affects files created from now on; URLs already built keep their old root.
    void setRootPath(const std::string& rootPath) override { _rootPath = rootPath; }

    // A single file is cached by default, while a list made by createFilesFromFileInfoList is not.
    std::shared_ptr<IFile> createFileFromFileInfo(const std::shared_ptr<IFileInfo>& info, bool cache = true,
                                                  bool useRootPath = true) override;
    std::shared_ptr<FileList> createFilesFromFileInfoList(std::vector<std::shared_ptr<IFileInfo>> list,
                                                          bool cash = false) override;
    bool isLoadedFile(const std::string& name) const override;
    std::shared_ptr<IFile> getFile(const std::string& name) const override;
    std::shared_ptr<IFileInfo> createFileInfo(const std::string& path) const override;
    bool removeFile(const std::string& name) override;

private:
    void stopListening();
    // A registered archive's entries take its place in the registry.
    void onExtracted(platform::events::Event& event);

    // Keyed by the name in the file's description, not by its URL, so changing the root path does
    // not disturb lookups.
    std::unordered_map<std::string, std::shared_ptr<IFile>> _listFiles;
    std::string _rootPath;
};

}  // namespace core::assets::fileManager
