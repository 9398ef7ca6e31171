/*
 * Turns a downloaded zip archive into separate binary files held in memory. onLoaded receives the
 * bytes from the base class and unZipFile walks the entries, checking lengths and names and
 * inflating compressed data. Broken data is thrown as ZipFormatError and counts as a failed
 * download attempt. On success "extracted" goes out before "complete", which lets the file manager
 * register the entries first.
 */
#include "core/assets/fileManager/FileZip.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/ZipFormatError.h"
#include "core/common/logger/ErrorLog.h"

#include <zlib.h>

#include <algorithm>

namespace core::assets::fileManager {

namespace {

constexpr uint32_t LOCAL_HEADER_SIGNATURE = 0x04034B50;
constexpr size_t LOCAL_HEADER_SIZE = 30;
constexpr uint8_t METHOD_DEFLATE = 8;

// Reads a little-endian number of up to 4 bytes, starting from the highest: 50 4B 03 04 gives
// 0x04034B50. The caller must have checked that the bytes exist.
uint32_t readLe(const uint8_t* at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

std::vector<uint8_t> inflateRaw(const uint8_t* data, size_t size, size_t limit, const std::string& name)
{
    z_stream stream{};
    // The negative window size tells zlib to expect raw deflate data, since zip entries carry no
    // zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw ZipFormatError("the decompressor could not start");
    std::vector<uint8_t> out;
    uint8_t chunk[64 * 1024];
    stream.next_in = const_cast<uint8_t*>(data);
    size_t left = size;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            if (left == 0) break;
            // zlib counts input in a uInt, so larger data is handed over in slices.
            stream.avail_in = static_cast<uInt>(std::min<size_t>(left, UINT32_MAX));
            left -= stream.avail_in;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = sizeof chunk - stream.avail_out;
        if (result != Z_OK && result != Z_STREAM_END) break;
        // Tested before the append, so the output never grows past the limit; at most one chunk
        // more is produced on the stack.
        if (out.size() + produced > limit) {
            inflateEnd(&stream);
            throw ZipFormatError("the entry " + name + " inflates beyond the limit");
        }
        out.insert(out.end(), chunk, chunk + produced);
    }
    inflateEnd(&stream);
    // Only a proper end of stream counts as success; a partial result is thrown away.
    if (result != Z_STREAM_END) throw ZipFormatError("the entry " + name + " holds broken or cut deflate data");
    return out;
}

// A name that would leave the archive's folder.
bool escapesFolder(const std::string& name)
{
    if (name.empty() || name.front() == '/') return true;
    size_t start = 0;
    for (;;) {
        // Compares whole path segments: "a/../b" is refused at its second segment, while "a..b/c"
        // passes because neither segment equals "..".
        const size_t end = name.find('/', start);
        if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

}  // namespace

FileZip::FileZip(std::shared_ptr<IFileInfo> info) : FileBinary(std::move(info)) {}

// Follows the local headers from the front and stops at the first other signature, such as that of
// the central directory. Bytes that do not begin with a local header give an empty result, not an
// error.
FileZip::Entries FileZip::unZipFile(const std::vector<uint8_t>& bytes, const std::string& addPath, size_t maxInflated)
{
    Entries entries;
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    size_t inflated = 0;
    size_t at = 0;
    // Every length is checked against what is left before it is used.
    while (size - at >= 4 && readLe(data + at, 4) == LOCAL_HEADER_SIGNATURE) {
        if (size - at < LOCAL_HEADER_SIZE) throw ZipFormatError("the archive ends inside a header");
        const uint8_t method = data[at + 8];
        const uint32_t compressedSize = readLe(data + at + 18, 4);
        const size_t nameLength = readLe(data + at + 26, 2);
        const size_t extraLength = readLe(data + at + 28, 2);
        // With a header at 0, a name of 5 bytes, no extra field and 10 bytes of data, the name
        // starts at 30, the data at 35 and the next header at 45.
        const size_t nameAt = at + LOCAL_HEADER_SIZE;
        if (size - nameAt < nameLength + extraLength) throw ZipFormatError("the archive ends inside an entry's name");
        const std::string name(reinterpret_cast<const char*>(data + nameAt), nameLength);
        const size_t dataAt = nameAt + nameLength + extraLength;
        if (size - dataAt < compressedSize) throw ZipFormatError("the archive ends inside the data of " + name);
        // Advanced before the checks below, so a skipped entry does not hold up the loop.
        at = dataAt + compressedSize;
        if (compressedSize == 0) continue;  // a folder or an empty file

        if (escapesFolder(name)) {
            core::common::logger::ErrorLog::add("zip entry refused: " + name);
            continue;
        }
        std::vector<uint8_t> content;
        if (method == METHOD_DEFLATE) {
            // The limit covers all inflated entries together: each gets only what the earlier ones
            // left. As no result exceeds its share, the subtraction cannot wrap.
            content = inflateRaw(data + dataAt, compressedSize, maxInflated - inflated, name);
            inflated += content.size();
        } else {
            content.assign(data + dataAt, data + dataAt + compressedSize);
        }
        const std::string entryName = addPath + name;
        // The binary type is given explicitly because an entry named "x.png" would otherwise
        // become an image, which the FileBinary constructor rejects.
        auto entry = std::make_shared<FileBinary>(std::make_shared<FileInfo>(entryName, FileInfo::BINARY_TYPE));
        entry->setInternalContent(std::move(content));
        // If a name occurs twice, the later entry wins.
        entries[entryName] = std::move(entry);
    }
    return entries;
}

void FileZip::onLoaded(platform::net::UrlLoader& loader)
{
    const auto self = weak_from_this().lock();  // the manager unregisters the archive on "extracted"
    const std::string& name = _file->name();
    const auto slash = name.rfind('/');
    // Entries are named relative to the archive's folder: "pack/a.zip" gives "pack/", and a name
    // without a slash gives "".
    _addPath = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    try {
        // Assigned only after the whole archive was read, so a failure halfway leaves no partial
        // set of entries.
        _files = unZipFile(loader.bytes(), _addPath);
    } catch (const ZipFormatError& error) {
        // Damaged data may come from a bad transfer, so it is retried like a network error, within
        // the same three attempts.
        failAttempt(std::string("Error: ") + error.what() + ". URL: " + path());
        return;
    }
    _content = loader.bytes();
    _isLoaded = true;
    _loading = true;  // stays set: an extracted archive does not load again
    // The order matters: for a cached archive, "complete" listeners can already find the entries
    // in the manager.
    dispatchEventWith(EXTRACTED);
    dispatchEventWith(platform::events::Event::COMPLETE);
}

}  // namespace core::assets::fileManager
