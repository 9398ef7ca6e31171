#pragma once

#include <string>

namespace core::assets::fileManager {

// One file to load: the name it was asked for (its registry key), where it is fetched from,
// its kind and whether requests carry the assets version.
class IFileInfo {
public:
    virtual ~IFileInfo() = default;

    virtual int type() const = 0;
    virtual const std::string& name() const = 0;
    virtual const std::string& url() const = 0;
    virtual const std::string& extension() const = 0;  // "" when the name has no point
    virtual bool useVersion() const = 0;

    // Prefixes the URL with root unless it begins with "http"; each call prefixes again.
    virtual void addRootPath(const std::string& root) = 0;
};

}  // namespace core::assets::fileManager
