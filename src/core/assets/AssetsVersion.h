#pragma once

#include <string>

namespace core::assets {

class AssetsModule;

// The assets version every versioned request carries ("?v=0.0"); only the assets module sets it.
class AssetsVersion {
public:
    static const std::string& version() { return _version; }

private:
    friend class AssetsModule;
    static inline std::string _version = "0.0";
};

}  // namespace core::assets
