/*
 * Keeps one record as a JSON object in memory and backs it with a single file. Construction checks
 * the name and path, makes the folders, clears leftover temporary files and then loads the record.
 * A file that cannot serve as a record is renamed aside, so that a later flush() does not
 * overwrite it. get() and set() touch memory only; flush() writes the whole record, and clear()
 * empties memory and deletes the file.
 */
#include "platform/storage/LocalStore.h"

#include "platform/base/Paths.h"
#include "platform/base/Trace.h"
#include "platform/storage/BoundedJson.h"
#include "platform/storage/StorageError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace platform::storage {

namespace {

// Tries to create first and examines the failure afterwards, so a folder that another process
// makes at the same moment is accepted. One that already exists keeps its permissions.
void makeOwnerFolder(const std::filesystem::path& folder)
{
    if (::mkdir(folder.c_str(), 0700) == 0) return;
    // Saved because is_directory() may change errno before the message is built.
    const int error = errno;
    std::error_code ignored;
    if (error == EEXIST && std::filesystem::is_directory(folder, ignored)) return;
    if (error == EEXIST) throw StorageError(folder.string() + " is not a folder");
    throw StorageError("cannot create folder " + folder.string() + ": " + std::strerror(error));
}

// The parts of a store path such as "/" or "/games/saved", each checked before anything is made.
std::vector<std::string> pathParts(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // "/games/saved" yields an empty part, which is skipped, then "games" and "saved". Without a
    // further slash, end is the path's size and start moves past it, which ends the loop. "/"
    // gives no parts, meaning the base folder itself.
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        // Refusing ".." here keeps the store's folder from climbing out of the base folder.
        if (!LocalStore::isPlainName(part)) throw StorageError("bad local store path: " + path);
        parts.push_back(std::move(part));
    }
    return parts;
}

// The base folder (with any missing parents) and each part of the store's path, owner-only.
std::filesystem::path makeFolder(const std::filesystem::path& base, const std::string& path)
{
    const auto parts = pathParts(path);
    std::error_code ignored;  // a failure shows in makeOwnerFolder
    std::filesystem::create_directories(base.parent_path(), ignored);
    makeOwnerFolder(base);
    std::filesystem::path folder = base;
    // mkdir makes one level at a time, so each part is created before the next is added.
    for (const auto& part : parts) {
        folder /= part;
        makeOwnerFolder(folder);
    }
    return folder;
}

std::filesystem::path storeFile(const std::string& name, const std::string& path, const std::filesystem::path& folder)
{
    // Checked before makeFolder(), so a bad name leaves no folders behind.
    if (!LocalStore::isPlainName(name)) throw StorageError("bad local store name: " + name);
    return makeFolder(folder, path) / (name + LocalStore::FILE_SUFFIX);
}

// Why the bytes are no record, or nothing when they were read into record.
std::string readRecord(const std::string& bytes, StoreValue& record)
{
    // Parsed into a local value, so record is unchanged when the bytes are refused.
    StoreValue read;
    try {
        read = BoundedJson::parse(bytes);
    } catch (const BoundedJson::TooDeep&) {
        // TooDeep is not one of the JSON library's own exceptions, so the handler below would not
        // catch it.
        return "it nests deeper than " + std::to_string(BoundedJson::MAX_DEPTH) + " levels";
    } catch (const StoreValue::exception&) {
        return "it is not JSON";
    }
    // A list or a bare number is valid JSON, but has no keys for get() and set() to work with.
    if (!read.is_object()) return "it is not a JSON object";
    record = std::move(read);
    return {};
}

}  // namespace

std::filesystem::path LocalStore::defaultFolder()
{
    return base::Paths::appStorageDirectory();
}

bool LocalStore::isPlainName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // Unsigned, so that bytes of UTF-8 letters pass: 0xC3 as a signed char would be -61 and count
    // as below 0x20.
    for (unsigned char c : name)
        if (c == '/' || c < 0x20 || c == 0x7f) return false;
    return true;
}

LocalStore::LocalStore(const std::string& name, const std::string& path, const std::filesystem::path& folder,
                       AtomicFile::Write write)
    : _file(storeFile(name, path, folder), std::move(write))
{
    // The folder already exists here, because storeFile() made it while _file was being
    // initialised.
    _file.removeLeftovers();
    auto contents = _file.read(MAX_RECORD_BYTES);
    std::string refusal = contents.refusal;
    // With neither a refusal nor bytes there is no file yet, and nothing to load.
    if (refusal.empty() && contents.bytes) refusal = readRecord(*contents.bytes, _data);
    if (!refusal.empty()) moveAside(refusal);
}

StoreValue LocalStore::get(const std::string& key) const
{
    auto found = _data.find(key);
    // Returns a copy, so changing the result does not change the record.
    return found == _data.end() ? StoreValue() : *found;
}

void LocalStore::set(const std::string& key, StoreValue value)
{
    if (value.is_null())
        _data.erase(key);
    else
        _data[key] = std::move(value);
}

// The write either finishes or throws, so this store never answers Pending.
FlushStatus LocalStore::flush()
{
    // Text that is not UTF-8 cannot go into JSON; its bad bytes become U+FFFD rather than
    // making the whole record unwritable.
    _file.write(_data.dump(-1, ' ', false, StoreValue::error_handler_t::replace));
    return FlushStatus::Flushed;
}

void LocalStore::clear()
{
    // An empty object rather than null, because data() promises an object.
    _data = StoreValue::object();
    _file.remove();
}

void LocalStore::moveAside(const std::string& reason)
{
    const std::string base = file().string() + CORRUPT_SUFFIX;
    std::filesystem::path aside = base;
    // Takes the first free name, with the suffix alone, then "-1", "-2" and so on, since a rename
    // would replace an earlier kept copy.
    for (int n = 1; std::filesystem::exists(aside); ++n) aside = base + "-" + std::to_string(n);
    std::error_code error;
    std::filesystem::rename(file(), aside, error);
    // Thrown out of the constructor, so no store exists that could flush over the file still in
    // place.
    if (error) throw StorageError("cannot move aside " + file().string() + ": " + error.message());
    base::trace("Warning :: local store", file().string(), "could not be read (" + reason + "); kept as",
                aside.string(), "and started empty");
}

}  // namespace platform::storage
