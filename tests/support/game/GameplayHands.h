#pragma once

#include <string>

namespace support::game {

// What the player's hand does with the rack, whichever rack view the controller drives.
class GameplayHands {
public:
    virtual ~GameplayHands() = default;

    // Drags the rack tile of that letter onto the cell.
    virtual void place(const std::string& letter, int row, int column) = 0;
    // Picks the slot's tile for the exchange; false when the slot is empty.
    virtual bool select(int slot) = 0;
    // Every blank of the rack takes the letter, as the keyboard gives it, and the keyboard closes.
    virtual void giveBlanks(const std::string& letter) = 0;
};

}  // namespace support::game
