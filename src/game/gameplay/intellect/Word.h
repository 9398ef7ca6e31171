#pragma once

#include "game/gameplay/intellect/WordSymbol.h"

#include <optional>
#include <string>
#include <vector>

namespace game::gameplay::intellect {

// A word at a position with its price. An opponent's word also knows the letters of its slot
// that were on the board already (permanents) and the cross words its new letters make; its
// cost includes theirs.
class Word {
public:
    Word(std::string value, int row, int column, bool isHorizontal,
         std::optional<std::vector<WordSymbol>> permanents = std::nullopt, int cost = 0,
         std::optional<std::vector<Word>> connectedNewWords = std::nullopt);

    const std::string& value() const { return _value; }
    int row() const { return _row; }
    int column() const { return _column; }
    bool isHorizontal() const { return _isHorizontal; }
    int cost() const { return _cost; }
    // The letters the word adds to the board, in position order.
    const std::vector<WordSymbol>& usedSymbols() const { return _usedSymbols; }
    const std::optional<std::vector<Word>>& connectedNewWords() const { return _connectedNewWords; }

    std::string toString() const;  // for trace lines

private:
    std::string _value;
    int _row;
    int _column;
    bool _isHorizontal;
    int _cost;
    std::vector<WordSymbol> _usedSymbols;
    std::optional<std::vector<Word>> _connectedNewWords;
};

}  // namespace game::gameplay::intellect
