#pragma once

#include "trellan/analytics/sdk/impl/model/EventMessage.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace trellan::analytics::sdk::impl::filesystem {

// The client's file store: each value named dataName is the file dataName + ".txt" of one working
// folder. Failures of the single-file operations are traced, never thrown.
class IFileSystem {
public:
    using Json = nlohmann::ordered_json;

    virtual ~IFileSystem() = default;

    virtual void initialize(const std::string& workingFolder) = 0;
    // Every stored event, in no defined order. Throws when the folder cannot be listed.
    virtual std::vector<model::EventMessage> loadStorage() = 0;
    virtual void saveData(const std::string& dataName, const Json& value) = 0;
    virtual void addData(const std::string& dataName, const Json& value) = 0;
    virtual std::optional<Json> loadData(const std::string& dataName) = 0;
    // With no name: the whole working folder.
    virtual void clearData(const std::optional<std::string>& dataName = std::nullopt) = 0;
    virtual Json loadOrSetDefaultData(const std::string& dataName, const Json& dataDefaultValue) = 0;
    virtual void clear() = 0;
};

}  // namespace trellan::analytics::sdk::impl::filesystem
