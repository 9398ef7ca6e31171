/*
 * Loads a group of files through the file manager and reports once for the group. load() obtains
 * each file, counts those already loaded and starts the others; onFileComplete counts the rest
 * until the total is reached, while a failure goes to fail(). _listLoader holds the files started
 * and listened to, _listLoadedFile holds the whole group by name.
 */
#include "core/assets/fileManager/FileList.h"

#include "core/assets/fileManager/IFileManager.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/net/UrlLoaderEvents.h"

#include <algorithm>

namespace core::assets::fileManager {

using platform::events::Event;
using platform::net::ErrorData;

// _countLoad reads the member _list, which is declared earlier and therefore already filled. The
// count stays fixed even after unload() empties the list.
FileList::FileList(IFileManager& fileManager, std::vector<std::shared_ptr<IFileInfo>> list, bool cash)
    : _fileManager(fileManager), _list(std::move(list)), _cash(cash), _countLoad(_list.size())
{}

FileList::~FileList()
{
    // Files may outlive the list in the manager's registry, so they must not keep handlers that
    // point at it.
    stopListening();
}

void FileList::stopListening()
{
    for (const auto& file : _listLoader) {
        file->removeEventListener(Event::COMPLETE, this, &FileList::onFileComplete);
        file->removeEventListener(Event::ERROR, this, &FileList::onFileError);
    }
}

bool FileList::isLoaded() const
{
    if (_unloaded) return false;
    // The size test keeps the list unloaded until every file has been obtained. An empty list
    // passes both tests, so its load() completes at once.
    return _listLoadedFile.size() == _countLoad &&
           std::all_of(_listLoadedFile.begin(), _listLoadedFile.end(),
                       [](const auto& entry) { return entry.second->isLoaded(); });
}

std::shared_ptr<IFile> FileList::getLoadedFile(const std::string& name) const
{
    auto found = _listLoadedFile.find(name);
    if (found == _listLoadedFile.end()) {
        core::common::logger::ErrorLog::add("file not founded");
        return nullptr;
    }
    return found->second;
}

void FileList::load()
{
    // Keeps the list alive while listeners run, as one of them may release it.
    const auto self = weak_from_this().lock();
    bool failedBefore = false;
    // Iterates over a copy, because an event handler that calls unload() clears _list.
    for (const auto& info : std::vector(_list)) {
        auto file = _fileManager.createFileFromFileInfo(info, _cash);
        _listLoadedFile[info->name()] = file;
        if (file->isLoaded()) {
            ++_countLoaded;
        } else if (file->hasFailed()) {
            failedBefore = true;  // it cannot load again, so the list would never end
        } else {
            _listLoader.push_back(file);
            // Handlers are attached before load(), so an event sent inside that call is not
            // missed.
            file->addEventListener(Event::COMPLETE, this, &FileList::onFileComplete);
            file->addEventListener(Event::ERROR, this, &FileList::onFileError);
            file->load();
        }
    }
    if (failedBefore)
        fail("Error: a file of the list had failed before");
    else if (isLoaded())
        dispatchEventWith(Event::COMPLETE);
}

void FileList::onFileComplete(Event&)
{
    // With three files of which one was loaded before, the count starts at 1; the next completion
    // gives 2 and returns, the last gives 3 and finishes the list.
    if (++_countLoaded < _countLoad) return;
    const auto self = weak_from_this().lock();
    stopListening();
    _listLoader.clear();
    dispatchEventWith(Event::COMPLETE);
}

void FileList::onFileError(Event& event)
{
    fail(ErrorData::textOf(event));
}

void FileList::fail(const std::string& text)
{
    const auto self = weak_from_this().lock();
    // Must run before the move, since it walks _listLoader. The files are then unloaded from a
    // local vector, and those that were loaded beforehand are not in it.
    stopListening();
    const auto started = std::move(_listLoader);
    _listLoader.clear();
    for (const auto& file : started) file->unload();
    dispatchEventWith(Event::ERROR, false, ErrorData{text});
}

void FileList::unload()
{
    stopListening();
    _list.clear();
    _listLoader.clear();
    // Files loaded for caching stay usable through the manager's registry, so only an uncached
    // list unloads its files.
    if (!_cash)
        for (const auto& [_, file] : _listLoadedFile) file->unload();
    _listLoadedFile.clear();
    // Needed for an empty list, whose 0 files would otherwise still count as loaded.
    _unloaded = true;
}

}  // namespace core::assets::fileManager
