#pragma once

#include "platform/textures/TextureAtlas.h"
#include "support/ui/UiFakeTextureManager.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace support::screens {

// The texture service of the headless screens: the regions of the game tree's atlases of one
// resolution folder. With stand-ins on, a region no atlas has comes back as a plain grey
// square and its name is written down, so screens build before their art exists.
class ScreenTextures : public support::ui::UiFakeTextureManager {
public:
    static constexpr double STAND_IN_SIZE = 50;

    // Needs a live GPU context.
    ScreenTextures(const std::string& textureFolder, bool standIns);

    TexturePtr getTextureInAtlas(const std::string& name) const override;
    TextureList& getTextures(const std::string& prefix, TextureList& result) override;

    void setStandIns(bool on) { _standIns = on; }
    // The names asked for that no atlas has.
    const std::set<std::string>& missing() const { return _missing; }

private:
    std::vector<platform::textures::TextureAtlas> _atlases;
    bool _standIns;
    mutable std::set<std::string> _missing;
    mutable std::map<std::string, TexturePtr> _standInTextures;
    std::map<std::string, TextureList> _prefixes;
};

}  // namespace support::screens
