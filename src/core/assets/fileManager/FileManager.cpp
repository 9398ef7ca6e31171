/*
 * Creates file objects of the right class and keeps the cached ones in a registry under their
 * names. A request first looks there, so users of one name share one file. Creating a file does
 * not load it; the caller or a FileList does that. When a registered archive reports its
 * extraction, its entries replace it in the registry and can be fetched by name like other files.
 */
#include "core/assets/fileManager/FileManager.h"

#include "core/assets/fileManager/FileBinary.h"
#include "core/assets/fileManager/FileImage.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/FileList.h"
#include "core/assets/fileManager/FileZip.h"

namespace core::assets::fileManager {

using platform::events::Event;

FileManager::~FileManager()
{
    stopListening();
}

void FileManager::initialize()
{
    destroy();
    _rootPath.clear();
}

void FileManager::destroy()
{
    // The files are only dropped, not unloaded, so other holders can go on using them. The
    // handlers must go first, while the registry still lists the files.
    stopListening();
    _listFiles.clear();
}

void FileManager::stopListening()
{
    for (auto& [_, file] : _listFiles) file->removeEventListener(FileZip::EXTRACTED, this, &FileManager::onExtracted);
}

std::shared_ptr<IFile> FileManager::createFileFromFileInfo(const std::shared_ptr<IFileInfo>& info, bool cache,
                                                           bool useRootPath)
{
    // A registered file is returned whatever its state and whatever the cache flag says: it may be
    // loaded, still loading or failed. The root path is not added again for it.
    if (auto found = _listFiles.find(info->name()); found != _listFiles.end()) return found->second;
    if (useRootPath) info->addRootPath(_rootPath);

    std::shared_ptr<IFile> file;
    if (info->type() == FileInfo::IMAGE_TYPE)
        file = std::make_shared<FileImage>(info);
    else if (info->type() == FileInfo::ZIP_TYPE)
        file = std::make_shared<FileZip>(info);
    else
        file = std::make_shared<FileBinary>(info);
    // An uncached file stays unknown to the registry, and the entries of an uncached archive are
    // not registered either.
    if (!cache) return file;

    _listFiles[info->name()] = file;
    if (info->type() == FileInfo::ZIP_TYPE) file->addEventListener(FileZip::EXTRACTED, this, &FileManager::onExtracted);
    return file;
}

std::shared_ptr<FileList> FileManager::createFilesFromFileInfoList(std::vector<std::shared_ptr<IFileInfo>> list,
                                                                   bool cash)
{
    return std::make_shared<FileList>(*this, std::move(list), cash);
}

bool FileManager::isLoadedFile(const std::string& name) const
{
    // Tells whether the name is registered, which is already true before the file has finished
    // loading.
    return _listFiles.count(name) > 0;
}

std::shared_ptr<IFile> FileManager::getFile(const std::string& name) const
{
    auto found = _listFiles.find(name);
    return found == _listFiles.end() ? nullptr : found->second;
}

std::shared_ptr<IFileInfo> FileManager::createFileInfo(const std::string& path) const
{
    return std::make_shared<FileInfo>(path);
}

bool FileManager::removeFile(const std::string& name)
{
    auto found = _listFiles.find(name);
    if (found == _listFiles.end()) return false;
    // This reference keeps the file alive after the erase, so it can still be unloaded. By then
    // the registry no longer offers it.
    const auto file = found->second;
    _listFiles.erase(found);
    file->removeEventListener(FileZip::EXTRACTED, this, &FileManager::onExtracted);
    file->unload();
    return true;
}

void FileManager::onExtracted(Event& event)
{
    auto* zip = dynamic_cast<FileZip*>(event.target());
    if (!zip) return;
    zip->removeEventListener(FileZip::EXTRACTED, this, &FileManager::onExtracted);
    auto registered = _listFiles.find(zip->file()->name());
    // Continues only if the name still leads to this very archive; it may have been removed or
    // replaced during the download.
    if (registered == _listFiles.end() || registered->second.get() != zip) return;
    _listFiles.erase(registered);
    for (const auto& [name, entry] : zip->files()) {
        // An entry takes over a name that is already registered. The file it displaces may be an
        // archive, so its handler is removed first.
        if (auto old = _listFiles.find(name); old != _listFiles.end())
            old->second->removeEventListener(FileZip::EXTRACTED, this, &FileManager::onExtracted);
        // For example, "pack/a.zip" with an entry "x.png" leaves the registry and "pack/x.png"
        // enters it.
        _listFiles[name] = entry;
    }
}

}  // namespace core::assets::fileManager
