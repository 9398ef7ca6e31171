/*
 * Stores values as one file per name in a working folder and reads stored events back. Names
 * become paths through fileOf, and ObjectSerializer converts between values and bytes. Saving,
 * adding, loading and clearing catch standard exceptions and trace them, so a caller sees a failed
 * load only as an empty result. loadStorage goes through the folder itself and picks out the event
 * files, skipping those it cannot use.
 */
#include "trellan/analytics/sdk/impl/filesystem/DeviceFileSystem.h"

#include "platform/base/Trace.h"
#include "platform/storage/AtomicFile.h"
#include "trellan/analytics/sdk/impl/filesystem/ObjectSerializer.h"
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"
#include "trellan/analytics/sdk/utils/GuidText.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace trellan::analytics::sdk::impl::filesystem {

using model::EventMessage;
using model::EventMessageJson;
namespace fs = std::filesystem;

namespace {

// Keeps a name from leading out of the working folder: "a/b" and ".." are refused, and so is
// "a..b", since two dots are refused anywhere. A zero byte would cut the path short when it
// reaches the system.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The whole file, or none when it does not exist; throws when it cannot be read or is too large.
std::optional<std::string> readFile(const fs::path& path)
{
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    if (!fs::is_regular_file(path, ec)) throw std::runtime_error("not a file: " + path.string());
    const auto size = fs::file_size(path, ec);
    if (ec) throw std::runtime_error("cannot read " + path.string() + ": " + ec.message());
    // The size is tested before the read, so a file above the limit is never brought into memory.
    if (size > DeviceFileSystem::MAX_FILE_BYTES) throw std::runtime_error("too large: " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void trace(const char* operation, const std::string& message)
{
    platform::base::traceLine(std::string("DeviceFileSystem => ") + operation + ": ERROR = " + message);
}

}  // namespace

DeviceFileSystem::DeviceFileSystem(fs::path storageFolder, std::optional<std::string> workingFolder)
    : _storageFolder(std::move(storageFolder)), _workingFolder(std::move(workingFolder))
{}

void DeviceFileSystem::initialize(const std::string& workingFolder)
{
    // A folder given to the constructor wins, and so does the first one set here: after "A", a
    // call with "B" changes nothing.
    if (!_workingFolder) _workingFolder = workingFolder;
}

fs::path DeviceFileSystem::workingPath() const
{
    // Without a working folder the files lie directly in the storage folder.
    return _workingFolder ? _storageFolder / *_workingFolder : _storageFolder;
}

fs::path DeviceFileSystem::fileOf(const std::string& dataName) const
{
    // The callers in this class call fileOf inside their try blocks, so a bad name ends as a trace
    // line there.
    if (!isPlainName(dataName)) throw std::invalid_argument("not a plain file name: \"" + dataName + "\"");
    return workingPath() / (dataName + FILE_SUFFIX);
}

DeviceFileSystem::Json DeviceFileSystem::storedEvent(const EventMessage& message)
{
    // Wraps the fields under EVENT_TYPE, the same tag that parseEvent asks for when it unwraps
    // them.
    return ObjectSerializer::typed(EVENT_TYPE, EventMessageJson::toJson(message));
}

std::optional<EventMessage> DeviceFileSystem::parseEvent(std::string_view bytes, std::string& error)
{
    const auto value = ObjectSerializer::readFirst(bytes, error);
    if (!value) return std::nullopt;
    const auto fields = ObjectSerializer::untyped(*value, EVENT_TYPE);
    auto message = fields ? EventMessageJson::fromJson(*fields) : std::nullopt;
    // Covers both a value of another type and one whose fields do not make a message; a failure of
    // readFirst returned earlier with its own reason.
    if (!message) error = "the first value is not an event message";
    return message;
}

std::vector<EventMessage> DeviceFileSystem::loadStorage()
{
    std::vector<EventMessage> messages;
    const fs::path folder = workingPath();
    std::vector<fs::path> entries;
    // A folder that does not exist yet is no error and gives an empty list.
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const fs::path& path = entry.path();
            // Only files named by a GUID count as events. Other data saved in the same folder is
            // passed over without a trace.
            if (path.extension() == FILE_SUFFIX && utils::GuidText::isValid(path.stem().string()))
                entries.push_back(path);
        }
    }
    // The order of a directory_iterator is unspecified; sorting makes the result repeatable. It is
    // the order of the names, not of time.
    std::sort(entries.begin(), entries.end());
    for (const auto& path : entries) {
        std::string error;
        // The try is inside the loop, so one damaged file costs only its own event and the rest
        // still load.
        try {
            const auto bytes = readFile(path);
            auto message = bytes ? parseEvent(*bytes, error) : std::nullopt;
            // An event must lie in the file named after its eventId. A copy under another GUID is
            // skipped, so it does not load as a second event.
            if (message && message->eventId != path.stem().string()) {
                error = "its eventId is not its name";
                message.reset();
            }
            if (message) {
                messages.push_back(std::move(*message));
                // Skips the trace below, which is reached only by files that gave no message.
                continue;
            }
        } catch (const std::exception& e) {
            error = e.what();
        }
        platform::base::traceLine("DeviceFileSystem => loadStorage:: skipped " + path.filename().string() + ": " +
                                  error);
    }
    platform::base::traceLine("DeviceFileSystem => loadStorage:: messages.length=" + std::to_string(messages.size()));
    return messages;
}

void DeviceFileSystem::saveData(const std::string& dataName, const Json& value)
{
    try {
        const auto path = fileOf(dataName);
        fs::create_directories(path.parent_path());
        platform::storage::AtomicFile(path).write(ObjectSerializer::write(value));
    } catch (const std::exception& e) {
        trace("saveData", e.what());
    }
}

void DeviceFileSystem::addData(const std::string& dataName, const Json& value)
{
    try {
        const auto path = fileOf(dataName);
        fs::create_directories(path.parent_path());
        // Append mode keeps what the file holds and puts the new value after it, whereas saveData
        // writes the value as the content; a missing file is created.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << ObjectSerializer::write(value);
        // Flushing before the test brings out write errors that would otherwise surface unnoticed
        // in the destructor. A failed open is caught here as well.
        if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
    } catch (const std::exception& e) {
        trace("addData", e.what());
    }
}

std::optional<DeviceFileSystem::Json> DeviceFileSystem::loadData(const std::string& dataName)
{
    try {
        const auto bytes = readFile(fileOf(dataName));
        // A missing file takes the same way as an unreadable one: traced, then returned as none.
        if (!bytes) throw std::runtime_error("no file for " + dataName);
        std::string error;
        auto value = ObjectSerializer::readFirst(*bytes, error);
        if (!value) throw std::runtime_error(error);
        return value;
    } catch (const std::exception& e) {
        trace("loadData", e.what());
    }
    return std::nullopt;
}

void DeviceFileSystem::clearData(const std::optional<std::string>& dataName)
{
    try {
        if (dataName) {
            // Removing a file that does not exist is not an error for fs::remove, so clearing
            // twice is fine.
            fs::remove(fileOf(*dataName));
        } else if (fs::is_directory(workingPath())) {
            // Takes the folder itself along with its content; saveData and addData create it again
            // when needed.
            fs::remove_all(workingPath());
        }
    } catch (const std::exception& e) {
        trace("clearData", e.what());
    }
}

DeviceFileSystem::Json DeviceFileSystem::loadOrSetDefaultData(const std::string& dataName, const Json& dataDefaultValue)
{
    // loadData gives none for a missing and for an unreadable file alike, so the default also
    // replaces damaged content. It is returned even if saving fails, because saveData only traces
    // that.
    if (auto value = loadData(dataName)) return *value;
    saveData(dataName, dataDefaultValue);
    return dataDefaultValue;
}

void DeviceFileSystem::clear()
{
    clearData();
}

}  // namespace trellan::analytics::sdk::impl::filesystem
