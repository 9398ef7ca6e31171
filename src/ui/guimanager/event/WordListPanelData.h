#pragma once

#include <string>
#include <vector>

namespace game::gameplay::intellect {
class IWordsDictionary;
}  // namespace game::gameplay::intellect

namespace ui::guimanager::event {

// What the word-list state hands the word-list screen, refreshed at every entry.
struct WordListPanelData {
    game::gameplay::intellect::IWordsDictionary* words = nullptr;
    std::vector<std::string> bag;  // the rack's letters in rack order, "*" for a blank without a letter
};

}  // namespace ui::guimanager::event
