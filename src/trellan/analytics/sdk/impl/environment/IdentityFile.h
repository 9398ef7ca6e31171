#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trellan::analytics::sdk::impl::environment {

// One persisted id of the client ("UserId.txt", "DeviceId.txt"): one serialised text value, a
// GUID. Anything else in the file counts as unreadable and is replaced by a new id.
class IdentityFile {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 4096;

    // The id the file's bytes hold, or none with the reason.
    static std::optional<std::string> parse(std::string_view bytes, std::string& error);
    static std::string serialize(const std::string& id);

    // The id of the file `name` + ".txt" in the folder; a new one, written there, when the file
    // is missing or unreadable. Failures are traced under `name` and never thrown.
    static std::string determine(const std::filesystem::path& folder, const std::string& name,
                                 const std::function<std::string()>& newId);
};

}  // namespace trellan::analytics::sdk::impl::environment
