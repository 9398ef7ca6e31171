#pragma once

#include "game/gameplay/intellect/WordSymbol.h"

#include <memory_resource>
#include <string>
#include <vector>

namespace game::gameplay::intellect {

// A slot: a straight run of cells a word must exactly fill, with the letters already on the
// board inside it (fixed, by index) and the rack letters that may fill the rest.
class WordMaskRule {
public:
    // permanentCount: how many fixed letters will be added, when known, to size the list once.
    // memory: where the list lives; a search keeps all its slots in one arena.
    WordMaskRule(int row, int column, bool isHorizontal, int length, std::size_t permanentCount = 0,
                 std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : _row(row), _column(column), _isHorizontal(isHorizontal), _length(length), _permanent(memory)
    {
        _permanent.reserve(permanentCount);
    }

    void addPermanentSymbolTo(const std::string& value, int indexInMask)
    {
        _permanent.push_back({value, indexInMask});
        if (indexInMask == 0) _isStartedFromPermanent = true;
    }
    // The rack itself, not a copy; it must not change while the slot is searched.
    void addUnPermanentSymbols(const std::vector<std::string>& symbols) { _unpermanent = &symbols; }

    const std::pmr::vector<WordSymbol>& permanent() const { return _permanent; }
    const std::vector<std::string>& unpermanent() const { return _unpermanent ? *_unpermanent : NONE; }
    bool isHasPermanent() const { return !_permanent.empty(); }
    bool isStartedFromPermanent() const { return _isStartedFromPermanent; }
    int length() const { return _length; }
    int row() const { return _row; }
    int column() const { return _column; }
    bool isHorizontal() const { return _isHorizontal; }

    void setLength(int length) { _length = length; }
    void setRow(int row) { _row = row; }
    void setColumn(int column) { _column = column; }
    void setIsHorizontal(bool isHorizontal) { _isHorizontal = isHorizontal; }

private:
    static inline const std::vector<std::string> NONE;

    int _row;
    int _column;
    bool _isHorizontal;
    int _length;
    std::pmr::vector<WordSymbol> _permanent;
    const std::vector<std::string>* _unpermanent = nullptr;
    bool _isStartedFromPermanent = false;
};

}  // namespace game::gameplay::intellect
