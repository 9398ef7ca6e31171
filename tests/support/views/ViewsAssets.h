/*
 * Fills one texture store with plain pictures, then builds a bitmap font for each face whose
 * glyphs are regions of that same store. Views find the pictures through textures and the fonts
 * through the text field's static registry. Because that registry is shared, the end of one
 * instance removes the faces for another one alive at the same time.
 */
#pragma once

#include "core/ui/components/textfield/VelBitmapFont.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "setting/AssetsHelper.h"
#include "support/ui/UiFakeTextures.h"

#include <memory>
#include <string>
#include <vector>

namespace support::views {

// The pictures the views ask for, on plain textures: 50 x 50 tile faces and cell pictures,
// multiplier and blink frames, and the ten bitmap fonts with digits and letters as 10 x 12
// glyphs (the big blue face's capitals are the tiles' letters too). The fonts are registered
// while it lives.
class ViewsAssets {
public:
    static constexpr int TILE = 50;
    static constexpr int BLINK_FRAMES = 3;
    static constexpr int MULTIPLIER_FRAMES = 5;

    ViewsAssets()
    {
        using setting::AssetsHelper;
        for (const auto* face :
             {&AssetsHelper::GRID_BAG_TILE, &AssetsHelper::GRID_TILE_GREEN, &AssetsHelper::GRID_TILE_BLUE,
              &AssetsHelper::GRID_TILE_RED, &AssetsHelper::GRID_BAG_BLANK_TILE_SELECTION_SMALL,
              &AssetsHelper::GRID_TILE_EMPTY_BACK})
            textures->add(*face, TILE, TILE);
        // Each colour and value gets one still picture and five frames; red with 2 gives
        // animations/x2red_00 to animations/x2red_04.
        for (const std::string type : {"red", "blue"})
            for (int value : {2, 3}) {
                textures->add(AssetsHelper::getMultiplierTileAsset(type, value), TILE, TILE);
                for (int frame = 0; frame < MULTIPLIER_FRAMES; ++frame)
                    textures->add("animations/x" + std::to_string(value) + type + "_0" + std::to_string(frame), TILE,
                                  TILE);
            }
        // The frames are collected by prefix in name order, so the 0 before the index keeps them
        // in sequence for up to ten frames.
        for (int frame = 0; frame < BLINK_FRAMES; ++frame)
            textures->add("animations/blink_0" + std::to_string(frame), TILE, TILE);
        registerFonts();
    }
    // The body runs before the textures member is released, so the faces leave the registry while
    // the store their fonts point to still exists.
    ~ViewsAssets()
    {
        for (const auto& face : ::setting::AssetsHelper::FONTS)
            ::core::ui::components::textfield::VelTextField::unregisterBitmapFont(face);
    }
    // A copy's destructor would unregister the faces while the first instance still needs them.
    ViewsAssets(const ViewsAssets&) = delete;
    ViewsAssets& operator=(const ViewsAssets&) = delete;

    std::shared_ptr<support::ui::UiFakeTextures> textures = std::make_shared<support::ui::UiFakeTextures>();

private:
    void registerFonts()
    {
        std::string chars;
        std::vector<int> codes;
        for (int code = '0'; code <= '9'; ++code) codes.push_back(code);
        for (int code = 'A'; code <= 'Z'; ++code) codes.push_back(code);
        for (int code = 'a'; code <= 'z'; ++code) codes.push_back(code);
        // The glyph table is the same for every face. An advance of 11 leaves one unit of space
        // after a glyph 10 wide.
        for (int code : codes)
            chars += R"(<char id=")" + std::to_string(code) + R"(" xoffset="0" yoffset="0" xadvance="11"/>)";
        for (const auto& face : ::setting::AssetsHelper::FONTS) {
            // Region and table entry meet through the character code: A has id 65 in the table and
            // a region whose name ends in _65.
            for (int code : codes) textures->add("font/" + face + "_" + std::to_string(code), 10, 12);
            const std::string xml = R"(<font><info face=")" + face +
                                    R"(" size="20"/><common lineHeight="14" base="12"/><chars>)" + chars +
                                    "</chars></font>";
            ::core::ui::components::textfield::VelTextField::registerBitmapFont(
                std::make_shared<::core::ui::components::textfield::VelBitmapFont>(textures.get(), "font/", xml), face);
        }
    }
};

}  // namespace support::views
