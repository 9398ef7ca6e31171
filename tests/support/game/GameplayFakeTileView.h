#pragma once

#include "game/gameplay/board/TileView.h"
#include "setting/AssetsHelper.h"
#include "support/ui/UiFakeTextures.h"

#include <memory>
#include <string>

namespace support::game {

// A board tile on plain faces that counts the times it was asked to show its plain points.
class GameplayFakeTileView : public ::game::gameplay::board::TileView {
public:
    explicit GameplayFakeTileView(const std::string& letter) : TileView(faces(), letter, 1) {}

    void resetCostToBase() override
    {
        ++costResets;
        TileView::resetCostToBase();
    }

    int costResets = 0;

private:
    static std::shared_ptr<support::ui::UiFakeTextures> faces()
    {
        // Lives to the end of the run: textures must not outlive the headless context they came from.
        static const auto* textures = [] {
            auto* made =
                new std::shared_ptr<support::ui::UiFakeTextures>(std::make_shared<support::ui::UiFakeTextures>());
            (*made)->add(setting::AssetsHelper::GRID_BAG_TILE, 50, 50);
            return made;
        }();
        return *textures;
    }
};

}  // namespace support::game
