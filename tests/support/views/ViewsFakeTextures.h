#pragma once

#include "support/ui/UiFakeTextures.h"

#include <map>
#include <string>

namespace support::views {

// Regions by name as an atlas serves them, with frame lists kept per prefix after their first
// request, as the texture service does.
class ViewsFakeTextures : public support::ui::UiFakeTextures {
public:
    TextureList& getTextures(const std::string& prefix, TextureList& result) override
    {
        ++frameRequests[prefix];
        if (const auto kept = _kept.find(prefix); kept != _kept.end()) return kept->second;
        const std::size_t before = result.size();
        for (const auto& [name, texture] : regions)
            if (name.starts_with(prefix)) result.push_back(texture);
        if (result.size() == before) return result;
        return _kept[prefix] = result;
    }

    std::map<std::string, int> frameRequests;

private:
    std::map<std::string, TextureList> _kept;
};

}  // namespace support::views
