/*
 * Gets an id from its file or makes and stores a new one. In determine, readBounded fetches the
 * bytes and parse checks them; a failure in either leads to the same path, where the reason is
 * traced, newId is called and the result is written. A failed write is traced too, and the caller
 * still receives the id.
 */
#include "trellan/analytics/sdk/impl/environment/IdentityFile.h"

#include "platform/base/Trace.h"
#include "platform/storage/AtomicFile.h"
#include "trellan/analytics/sdk/impl/filesystem/ObjectSerializer.h"
#include "trellan/analytics/sdk/utils/GuidText.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace trellan::analytics::sdk::impl::environment {

using filesystem::ObjectSerializer;

namespace {

std::string readBounded(const std::filesystem::path& path)
{
    // The error_code overloads do not throw filesystem errors, so failures found here become
    // exceptions with the path in their text.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw std::runtime_error("no file " + path.string());
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw std::runtime_error("cannot read " + path.string() + ": " + ec.message());
    // Tested before the file is opened, so an oversized one is never loaded: 4096 bytes pass, 4097
    // do not.
    if (size > IdentityFile::MAX_FILE_BYTES) throw std::runtime_error("the file is too large: " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> IdentityFile::parse(std::string_view bytes, std::string& error)
{
    const auto value = ObjectSerializer::readFirst(bytes, error);
    if (!value) return std::nullopt;
    // Tested before get<std::string>, so that a value of another kind yields an error text for the
    // caller.
    if (!value->is_string()) {
        error = "the value is not a text";
        return std::nullopt;
    }
    auto id = value->get<std::string>();
    if (!utils::GuidText::isValid(id)) {
        error = "the value is not a GUID";
        return std::nullopt;
    }
    return id;
}

std::string IdentityFile::serialize(const std::string& id)
{
    return ObjectSerializer::write(id);
}

std::string IdentityFile::determine(const std::filesystem::path& folder, const std::string& name,
                                    const std::function<std::string()>& newId)
{
    const auto path = folder / (name + ".txt");
    std::string error;
    try {
        // The two steps fail differently: readBounded throws, parse returns none and fills error.
        // Either way error holds the reason for the trace below.
        if (auto id = parse(readBounded(path), error)) return *id;
    } catch (const std::exception& e) {
        error = e.what();
    }
    platform::base::traceLine("DeviceEnvironment => loadData " + name + ": ERROR = " + error);

    std::string id = newId();
    try {
        // The folder may not exist yet at a first start; if it does, this call leaves it alone.
        std::filesystem::create_directories(folder);
        platform::storage::AtomicFile(path).write(serialize(id));
    } catch (const std::exception& e) {
        platform::base::traceLine("DeviceFileSystem => saveData " + name + ": ERROR = " + e.what());
    }
    // Returned whether or not the write succeeded. After a failed write the file does not vouch
    // for this id, so a later start may make another.
    return id;
}

}  // namespace trellan::analytics::sdk::impl::environment
