#pragma once

#include "game/gameplay/board/TileView.h"

#include <string>

namespace gameplay::testing {

// A board tile that knows its letter and counts the times it was asked to show its plain points.
class GameplayFakeTileView : public game::gameplay::board::TileView {
public:
    explicit GameplayFakeTileView(std::string letter) : letter(std::move(letter)) {}

    void resetCostToBase() override { ++costResets; }

    std::string letter;
    int costResets = 0;
};

}  // namespace gameplay::testing
