#pragma once

#include "trellan/analytics/sdk/impl/filesystem/IFileSystem.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace trellan::analytics::sdk::impl::filesystem {

// The file store in a folder of the app storage folder. A name that holds "/" or ".." never
// addresses a path: the operation fails (and is traced) instead. Only entries named
// "<GUID>.txt" whose event's eventId is that GUID load as stored events; identity files, the
// debug log and anything else are passed over, and a damaged entry is traced and left in place.
class DeviceFileSystem : public IFileSystem {
public:
    static constexpr const char* EVENT_TYPE = "EventMessage";
    static constexpr const char* FILE_SUFFIX = ".txt";
    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

    explicit DeviceFileSystem(std::filesystem::path storageFolder,
                              std::optional<std::string> workingFolder = std::nullopt);

    void initialize(const std::string& workingFolder) override;
    std::vector<model::EventMessage> loadStorage() override;
    void saveData(const std::string& dataName, const Json& value) override;
    void addData(const std::string& dataName, const Json& value) override;
    std::optional<Json> loadData(const std::string& dataName) override;
    void clearData(const std::optional<std::string>& dataName = std::nullopt) override;
    Json loadOrSetDefaultData(const std::string& dataName, const Json& dataDefaultValue) override;
    void clear() override;

    std::filesystem::path workingPath() const;

    // How a message is stored, and the message an event file's bytes hold (none when damaged).
    static Json storedEvent(const model::EventMessage& message);
    static std::optional<model::EventMessage> parseEvent(std::string_view bytes, std::string& error);

private:
    std::filesystem::path fileOf(const std::string& dataName) const;  // throws for a name that is not plain

    std::filesystem::path _storageFolder;
    std::optional<std::string> _workingFolder;
};

}  // namespace trellan::analytics::sdk::impl::filesystem
