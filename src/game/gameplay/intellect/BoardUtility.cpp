/*
 * Finds the words that tiles form on the board, looks them up in the dictionary and prices them.
 * For tiles already laid, analizeBoardSymbolsAt checks their line, looks for a link to older
 * letters, then has checkTile judge the runs through each tile. For a letter not yet laid,
 * checkPossibilityToCreateWordIfSymbolAt answers in one call, while crossRun and makesWordAcross
 * split the work so that many letters can be tried on one cell. Prices on all these paths come
 * from priceRun. Nothing is cached between calls: each reads the board as it stands.
 */
#include "game/gameplay/intellect/BoardUtility.h"

#include "game/gameplay/intellect/WordsDictionary.h"
#include "platform/base/Trace.h"
#include "setting/config/MultiplierType.h"

#include <algorithm>
#include <utility>

namespace game::gameplay::intellect {

namespace {

using board::CellPosition;

bool sameWordAt(const Word& a, const Word& b)
{
    return a.row() == b.row() && a.column() == b.column() && a.value() == b.value();
}

}  // namespace

// Keeps references only, so the board data and the dictionary must outlive this object.
BoardUtility::BoardUtility(const board::BoardData& boardData, const IWordsDictionary& wordsDictionary)
    : _boardData(boardData), _wordsDictionary(wordsDictionary)
{}

// A cell off the grid counts as empty, which lets the walks below step past an edge and stop there
// without bounds checks of their own.
bool BoardUtility::occupied(int row, int column) const
{
    return _boardData.contains(row, column) && _boardData.at(row, column).hasSymbol();
}

// Walks back to the first letter, then collects forward. With "cat" in columns 3 to 5 of row 7,
// asking at column 5 gives "cat", row 7, column 3. The starting cell must be occupied: from an
// empty one the letters after it would be missed.
BoardRun BoardUtility::runThrough(int row, int column, bool isHorizontal) const
{
    const int dr = isHorizontal ? 0 : 1;
    const int dc = isHorizontal ? 1 : 0;
    int r = row, c = column;
    while (occupied(r - dr, c - dc)) r -= dr, c -= dc;
    BoardRun run{{}, r, c};
    for (; occupied(r, c); r += dr, c += dc) run.value += _boardData.at(r, c).symbol();
    return run;
}

// Takes two letters worth 2 and 3 points, the first on a "blue" 2 and the second on another type
// of 3. The sum is 2 x 2 + 3 = 7 and the price 7 x 3 = 21, with shares of 12 and 9. Shares are
// appended, so whatever letters already holds stays in front.
int BoardUtility::priceRun(const board::BoardData& data, std::string_view run, int row, int column, bool isHorizontal,
                           std::vector<PricedLetter>* letters)
{
    const auto& scheme = data.multipliersScheme();
    const auto cellOf = [&](int i) { return isHorizontal ? std::pair{row, column + i} : std::pair{row + i, column}; };
    // An entry with a value multiplies its own letter when "blue" and the whole run otherwise.
    const auto entryAt = [&](int r, int c) -> const setting::config::MultiplierSchemeEntry* {
        // The scheme's own sizes are checked as well as the grid's, since its rows may be fewer or
        // shorter.
        if (!data.contains(r, c) || r >= static_cast<int>(scheme.size()) || c >= static_cast<int>(scheme[r].size()))
            return nullptr;
        const auto& entry = scheme[r][c];
        return entry.valueText.empty() ? nullptr : &entry;
    };
    const auto isLetterFactor = [](const setting::config::MultiplierSchemeEntry& entry) {
        return entry.type == setting::config::MultiplierType::BLUE;
    };
    const int length = static_cast<int>(run.size());
    int wordFactor = 1;
    // The word factor needs a pass of its own: each share is multiplied by the whole product,
    // including factors from cells further along.
    for (int i = 0; i < length; ++i) {
        const auto [r, c] = cellOf(i);
        if (const auto* entry = entryAt(r, c); entry && !isLetterFactor(*entry)) wordFactor *= entry->value;
    }
    int sum = 0;
    for (int i = 0; i < length; ++i) {
        const auto [r, c] = cellOf(i);
        const auto* entry = entryAt(r, c);
        const int letterFactor = entry && isLetterFactor(*entry) ? entry->value : 1;
        const int points = WordsDictionary::getSymbolCost(run[i]) * letterFactor;
        sum += points;
        if (letters) letters->push_back({r, c, points * wordFactor, letterFactor, wordFactor});
    }
    return sum * wordFactor;
}

int BoardUtility::getWordCost(std::string_view word, int row, int column, bool isHorizontal) const
{
    return priceRun(_boardData, word, row, column, isHorizontal);
}

// A direction without neighbours still yields a run, of just the one letter, so callers must not
// take each run for a word.
std::optional<std::array<BoardRun, 2>> BoardUtility::getHorizontalAndVerticalWordsFor(int row, int column) const
{
    if (!occupied(row, column)) {
        platform::base::trace("Warning :: there is no symbol in cell", row, column);
        return std::nullopt;
    }
    return std::array<BoardRun, 2>{runThrough(row, column, true), runThrough(row, column, false)};
}

// Judges the symbol as if it lay in the cell, without touching the board. With "c" before the cell
// and "t" after it, "a" gives the run "cat", starting at the "c". Whatever the cell holds now is
// left out of the run.
std::optional<SymbolValidationResult> BoardUtility::checkPossibilityToCreateWordIfSymbolAt(int row, int column,
                                                                                           std::string_view symbol,
                                                                                           bool isHorizontal) const
{
    if (!_boardData.contains(row, column)) {
        platform::base::trace("Warning :: row or column is bigger than board size", row, column);
        return std::nullopt;
    }
    const int dr = isHorizontal ? 0 : 1;
    const int dc = isHorizontal ? 1 : 0;
    int r = row, c = column;
    while (occupied(r - dr, c - dc)) r -= dr, c -= dc;
    const int startRow = r, startColumn = c;
    std::string run;
    for (; r != row || c != column; r += dr, c += dc) run += _boardData.at(r, c).symbol();
    run += symbol;
    for (r = row + dr, c = column + dc; occupied(r, c); r += dr, c += dc) run += _boardData.at(r, c).symbol();

    // A run no longer than the symbol has no neighbours in this direction, so there is no word to
    // look up and the result is marked as forced positive.
    SymbolValidationResult result(std::string(symbol), row, column, run.size() == symbol.size());
    if (!result.forcePositive() && _wordsDictionary.doYouHaveUserWord(run)) {
        Word word(run, startRow, startColumn, isHorizontal, std::nullopt,
                  getWordCost(run, startRow, startColumn, isHorizontal));
        (isHorizontal ? result.correctHorizontalWord : result.correctVerticalWord) = std::move(word);
    }
    return result;
}

// Reads the letters around a cell once and leaves a gap for the letter to try. With letters in
// rows 3, 4 and 6 and the question asked for row 5, from is 3 and to is 7, so the run has length 4
// and its gap at index 2.
CrossRun BoardUtility::crossRun(int row, int column, bool isHorizontal) const
{
    if (!_boardData.contains(row, column)) return {};  // no search asks about a cell off the board
    // The cell's line as positions along it: the run is the letters next to the cell each way.
    const auto& tiles = _boardData.tiles();
    const int cells = isHorizontal ? _boardData.columns() : _boardData.rows();
    const int at = isHorizontal ? column : row;
    const auto symbolAt = [&](int i) -> const std::string& {
        return isHorizontal ? tiles[row][i].symbol() : tiles[i][column].symbol();
    };
    int from = at;
    while (from > 0 && !symbolAt(from - 1).empty()) --from;
    int to = at + 1;
    while (to < cells && !symbolAt(to).empty()) ++to;

    CrossRun run;
    run.startRow = isHorizontal ? row : from;
    run.startColumn = isHorizontal ? from : column;
    run.isHorizontal = isHorizontal;
    run.alone = to - from == 1;
    // A run over the limit is not copied at all: its text and length stay unfilled, and simple is
    // false to say so.
    run.simple = to - from <= CrossRun::MAX_LENGTH;
    for (int i = from; i < to && run.simple; ++i) {
        if (i == at) {
            // The slot is counted but left unset; makesWordAcross writes each trial letter there.
            run.at = run.length++;
            continue;
        }
        const std::string& symbol = symbolAt(i);
        if (symbol.size() != 1) run.simple = false;
        // Reading the first character is valid even for a longer symbol, since the scan above
        // stopped at empty cells. The loop then ends because simple is false.
        run.text[run.length++] = symbol[0];
    }
    return run;
}

// Overwrites the gap on each call, so one run serves any number of letters in turn. It needs a run
// with simple set, as the text is incomplete otherwise. cost is written only when the answer is
// true.
bool BoardUtility::makesWordAcross(CrossRun& run, char letter, int& cost) const
{
    run.text[run.at] = letter;
    // The length is given explicitly because only the first run.length characters belong to this
    // run.
    const std::string_view text(run.text.data(), static_cast<std::size_t>(run.length));
    if (!_wordsDictionary.doYouHaveUserWord(text)) return false;
    cost = getWordCost(text, run.startRow, run.startColumn, run.isHorizontal);
    return true;
}

// Expects an occupied cell; the caller checks that first. Both directions are judged separately,
// so a tile can have a correct word one way and an incorrect one the other.
SymbolValidationResult BoardUtility::checkTile(int row, int column) const
{
    const std::string& symbol = _boardData.at(row, column).symbol();
    SymbolValidationResult result(symbol, row, column);
    const BoardRun vertical = runThrough(row, column, false);
    const BoardRun horizontal = runThrough(row, column, true);
    const auto judge = [&](const BoardRun& run, bool isHorizontal, std::optional<Word>& correct,
                           std::optional<Word>& incorrect) {
        // A single letter in one direction is no word there, neither correct nor incorrect.
        if (run.value.size() < 2) return;
        if (_wordsDictionary.doYouHaveUserWord(run.value))
            correct.emplace(run.value, run.row, run.column, isHorizontal, std::nullopt,
                            getWordCost(run.value, run.row, run.column, isHorizontal));
        else
            incorrect.emplace(run.value, run.row, run.column, isHorizontal);
    };
    judge(vertical, false, result.correctVerticalWord, result.incorrectVerticalWord);
    judge(horizontal, true, result.correctHorizontalWord, result.incorrectHorizontalWord);
    // a tile that touches nothing: a single letter is never a word
    if (vertical.value == symbol && horizontal.value == symbol)
        result.incorrectHorizontalWord.emplace(symbol, row, column, true);
    return result;
}

// Needs at least one position, as it starts from the first. In a CellPosition x is the column and
// y the row.
BoardUtility::Span BoardUtility::spanOf(const std::vector<CellPosition>& positions)
{
    Span span{positions[0].y, positions[0].x, positions[0].y, positions[0].x};
    for (const CellPosition& position : positions) {
        span.firstRow = std::min(span.firstRow, position.y);
        span.lastRow = std::max(span.lastRow, position.y);
        span.firstColumn = std::min(span.firstColumn, position.x);
        span.lastColumn = std::max(span.lastColumn, position.x);
    }
    return span;
}

// Tells whether this turn's tiles touch a letter from an earlier turn: at either end of the line,
// in a gap between the tiles, or beside it. A first move on an empty board gives false.
bool BoardUtility::isConnected(const std::vector<CellPosition>& positions, const Span& span, bool isHorizontal) const
{
    const int dr = isHorizontal ? 0 : 1;
    const int dc = isHorizontal ? 1 : 0;
    if (occupied(span.firstRow - dr, span.firstColumn - dc) || occupied(span.lastRow + dr, span.lastColumn + dc))
        return true;
    for (int r = span.firstRow, c = span.firstColumn; r <= span.lastRow && c <= span.lastColumn; r += dr, c += dc) {
        const bool ofThisTurn = std::find(positions.begin(), positions.end(), CellPosition{c, r}) != positions.end();
        if (!ofThisTurn && occupied(r, c)) return true;
        // Swapping dr and dc turns the step by a right angle: on a horizontal line these are the
        // cells above and below. This turn's tiles all lie on the line, so a letter found here is
        // an older one.
        if (occupied(r - dc, c - dr) || occupied(r + dc, c + dr))  // the cells across the line
            return true;
    }
    return false;
}

std::optional<BoardValidationResult>
BoardUtility::analizeBoardSymbolsAt(const std::vector<CellPosition>& positions) const
{
    // Must come before spanOf, which reads the first position.
    if (positions.empty()) return std::nullopt;

    bool isHorizontal = true, isVertical = true;
    // Comparing neighbours in the list is enough to prove one shared row or column. A single tile
    // passes both tests and is then treated as horizontal.
    for (std::size_t i = 1; i < positions.size(); ++i) {
        isHorizontal = isHorizontal && positions[i].y == positions[i - 1].y;
        isVertical = isVertical && positions[i].x == positions[i - 1].x;
    }
    if (!isHorizontal && !isVertical)
        return BoardValidationResult(0, false, {}, {}, BoardValidationProblem::PLACEMENT_ERROR);

    const Span span = spanOf(positions);
    // Every cell between the outermost tiles must be filled: tiles in columns 3 and 5 pass only if
    // column 4 holds a letter. This also ensures that all the tiles share one run along the line.
    for (int r = span.firstRow, c = span.firstColumn; r <= span.lastRow && c <= span.lastColumn;
         isHorizontal ? ++c : ++r)
        if (!occupied(r, c))
            return BoardValidationResult(0, isHorizontal, {}, {}, BoardValidationProblem::PLACEMENT_ERROR);

    const bool connected = isConnected(positions, span, isHorizontal);
    bool boardError = false;
    bool seenPositive = false;
    std::vector<Word> correct, incorrect;
    for (const CellPosition& position : positions) {
        if (!occupied(position.y, position.x)) {
            platform::base::trace("Warning :: there is no symbol in cell", position.y, position.x);
            boardError = true;
            continue;
        }
        SymbolValidationResult tile = checkTile(position.y, position.x);
        if (tile.positive()) {
            // The word along the line is common to all the tiles, so only the first positive tile
            // lists it, together with its word across. Later tiles add just their word across;
            // otherwise the main word would be listed once per tile.
            if (!seenPositive) {
                if (tile.correctHorizontalWord) correct.push_back(*tile.correctHorizontalWord);
                if (tile.correctVerticalWord) correct.push_back(*tile.correctVerticalWord);
                seenPositive = true;
            } else if (auto& across = isHorizontal ? tile.correctVerticalWord : tile.correctHorizontalWord) {
                correct.push_back(*across);
            }
            continue;
        }
        // Only words from earlier tiles count as repeats. sameWordAt ignores direction, and one
        // tile can start the same text both across and down, which are two separate words.
        const std::size_t listedBefore = incorrect.size();
        for (auto* word : {&tile.incorrectVerticalWord, &tile.incorrectHorizontalWord}) {
            const bool listed = *word && std::any_of(incorrect.begin(), incorrect.begin() + listedBefore,
                                                     [&](const Word& w) { return sameWordAt(w, **word); });
            if (*word && !listed) incorrect.push_back(**word);
        }
    }

    // A missing link outranks a board error. Incorrect words set no problem code: they travel in
    // their own list, and the word lists are returned whichever code is chosen here.
    int problem = BoardValidationProblem::NONE;
    if (!connected)
        problem = BoardValidationProblem::NO_PERMANENT_SYMBOLS;
    else if (boardError)
        problem = BoardValidationProblem::BOARD_ERROR;
    return BoardValidationResult(static_cast<int>(positions.size()), isHorizontal, std::move(correct),
                                 std::move(incorrect), problem);
}

}  // namespace game::gameplay::intellect
