/*
 * Serves whole text files by path out of one map in memory. A test puts its own text into the map,
 * or a lookup fills it, and each entry wraps its text in an object that counts as loaded from the
 * moment it is built. Loading, unloading, initializing and destroying therefore do nothing, and
 * the calls that create files or file infos give back null.
 */
#pragma once

#include "core/assets/fileManager/IFile.h"
#include "core/assets/fileManager/IFileManager.h"

#include <map>
#include <memory>
#include <string>

namespace support::screens {

// A loaded text file.
class ScreenTextFile : public ::core::assets::fileManager::IFile {
public:
    ScreenTextFile(std::string path, std::string text) : _path(std::move(path)), _content(std::move(text)) {}

    const std::string& path() const override { return _path; }
    std::string resourceId() const override { return "ScreenTextFile"; }
    bool isLoaded() const override { return true; }
    double progress() const override { return 1; }
    void load() override {}
    void unload() override {}
    bool hasFailed() const override { return false; }
    const std::shared_ptr<::core::assets::fileManager::IFileInfo>& file() const override { return _info; }
    int64_t bytesLoaded() const override { return 0; }
    int64_t bytesTotal() const override { return 0; }
    const std::any& content() const override { return _content; }

private:
    std::string _path;
    // Holds a std::string, so a reader has to any_cast to exactly that type.
    std::any _content;
    std::shared_ptr<::core::assets::fileManager::IFileInfo> _info;
};

// The files the screens read, already loaded: what a test puts in, else the game tree's file
// of that path, read on first use, else a stand-in layout of that path.
class ScreenFiles : public ::core::assets::fileManager::IFileManager {
public:
    explicit ScreenFiles(std::string gameDir) : _gameDir(std::move(gameDir)) {}

    // Replaces an entry already under that path; whoever still holds the earlier file keeps the
    // old text.
    void put(const std::string& path, std::string text)
    {
        _files[path] = std::make_shared<ScreenTextFile>(path, std::move(text));
    }

    void initialize() override {}
    void destroy() override {}
    const std::string& rootPath() const override { return _gameDir; }
    // Entries already in the map stay, so the new root counts only for paths that are not in it.
    void setRootPath(const std::string& rootPath) override { _gameDir = rootPath; }
    std::shared_ptr<::core::assets::fileManager::IFile>
    createFileFromFileInfo(const std::shared_ptr<::core::assets::fileManager::IFileInfo>&, bool, bool) override
    {
        return nullptr;
    }
    std::shared_ptr<::core::assets::fileManager::FileList>
    createFilesFromFileInfoList(std::vector<std::shared_ptr<::core::assets::fileManager::IFileInfo>>, bool) override
    {
        return nullptr;
    }
    // Asking is enough to load the file, which then stays in the map.
    bool isLoadedFile(const std::string& name) const override { return getFile(name) != nullptr; }
    std::shared_ptr<::core::assets::fileManager::IFile> getFile(const std::string& name) const override;
    std::shared_ptr<::core::assets::fileManager::IFileInfo> createFileInfo(const std::string&) const override
    {
        return nullptr;
    }
    // Forgets the entry in memory only, so the next getFile goes back to the disk; false when the
    // map had no such entry.
    bool removeFile(const std::string& name) override { return _files.erase(name) > 0; }

private:
    std::string _gameDir;
    // Mutable because the const getFile fills it on a miss.
    mutable std::map<std::string, std::shared_ptr<::core::assets::fileManager::IFile>> _files;
};

}  // namespace support::screens
