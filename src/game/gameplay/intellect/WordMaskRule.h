#pragma once

#include "game/gameplay/intellect/WordSymbol.h"

#include <span>
#include <string>
#include <vector>

namespace game::gameplay::intellect {

// A slot: a straight run of cells a word must exactly fill, with the letters already on the
// board inside it (fixed, by index) and the rack letters that may fill the rest.
class WordMaskRule {
public:
    WordMaskRule(int row, int column, bool isHorizontal, int length)
        : _row(row), _column(column), _isHorizontal(isHorizontal), _length(length)
    {}

    void addPermanentSymbolTo(const std::string& value, int indexInMask)
    {
        _permanent.push_back({value, indexInMask});
        if (indexInMask == 0) _isStartedFromPermanent = true;
    }
    // The board letters as a list kept elsewhere, which must outlive the slot: the slots that
    // start in one cell share the letters of the longest of them, each its first ones.
    void sharePermanentSymbols(std::span<const WordSymbol> symbols)
    {
        _shared = symbols.data();
        _sharedCount = symbols.size();
        if (!symbols.empty() && symbols.front().index == 0) _isStartedFromPermanent = true;
    }
    // The rack itself, not a copy; it must not change while the slot is searched.
    void addUnPermanentSymbols(const std::vector<std::string>& symbols) { _unpermanent = &symbols; }

    std::span<const WordSymbol> permanent() const
    {
        return _shared ? std::span<const WordSymbol>(_shared, _sharedCount) : std::span<const WordSymbol>(_permanent);
    }
    const std::vector<std::string>& unpermanent() const { return _unpermanent ? *_unpermanent : NONE; }
    bool isHasPermanent() const { return !permanent().empty(); }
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
    std::vector<WordSymbol> _permanent;
    const WordSymbol* _shared = nullptr;  // when set, the letters are these instead
    std::size_t _sharedCount = 0;
    const std::vector<std::string>* _unpermanent = nullptr;
    bool _isStartedFromPermanent = false;
};

}  // namespace game::gameplay::intellect
