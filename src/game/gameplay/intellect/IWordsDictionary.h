#pragma once

#include "platform/events/EventDispatcher.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::gameplay::intellect {

class WordsTree;

// Both word lists: the player's for lookups, seeds and the word-list screen, the opponent's as
// letter trees for the move search. Dispatches "wordsdictionary.event_type_parsed" when the
// trees are built.
class IWordsDictionary : public platform::events::EventDispatcher {
public:
    // Null when no opponent word begins with the letter ("*" never has a tree).
    virtual const WordsTree* getTreeByRootSymbol(std::string_view rootSymbol) const = 0;
    // The word, lower-cased, is a line of 2 to 13 characters of the player's list.
    virtual bool doYouHaveUserWord(std::string_view word) const = 0;
    // A two-letter word of the player's list, uniform over its two-letter lines; none when the
    // list has no such line.
    virtual std::optional<std::string> getRandomUserShortestWord() = 0;
    // Builds the trees in timer ticks.
    virtual void parse() = 0;
    // Up to 36 player words beginning with the mask; null when the index holds no such prefix.
    // The list is reused by the next search.
    virtual const std::vector<std::string>* getUserWordsByMask(std::string_view mask) = 0;
};

}  // namespace game::gameplay::intellect
