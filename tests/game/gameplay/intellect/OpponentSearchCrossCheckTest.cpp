/*
 * Checks the opponent's search against a slow one that tries list words in stretches of the
 * board's lines. Self-play supplies the positions; for each, both sides search the same board,
 * rack and length, and their finds become sorted texts of word, place and cost. Repeats are part
 * of the comparison, so the slow search also works out how often a word should be listed. Both
 * sides must write their texts in the same format, or every find would differ.
 */
#include "game/gameplay/intellect/WordLines.h"
#include "support/game/GameFiles.h"
#include "support/game/GameTestEnvironment.h"
#include "support/game/SelfPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

using namespace game::gameplay;
using support::game::SelfPlay;

namespace {

// The board's side, and so the longest word. The factor tables and the line loops rely on the
// board being exactly this size.
constexpr int N = 13;

// Every word the opponent may play by the rules, found by trying each list word in each
// stretch of each line, counted as often as the search is meant to list it.
class BruteForceSearch {
public:
    // Copies the words into its own strings, so the word lists need not outlive the call. Player
    // words decide whether a cross run is allowed, opponent words are the ones tried for play.
    // Words under two letters are dropped, since a stretch needs one board letter and one rack
    // letter.
    BruteForceSearch(const intellect::WordLines& playerWords, const intellect::WordLines& opponentWords,
                     const setting::config::GameSettings& settings)
        : _points(settings.bag().symbolsCost())
    {
        for (std::size_t i = 0; i < playerWords.size(); ++i) _playerWords.emplace(playerWords[i]);
        for (std::size_t i = 0; i < opponentWords.size(); ++i)
            if (const std::string_view word = opponentWords[i]; word.size() >= 2 && word.size() <= 13)
                _byLength[word.size()].emplace_back(word);
        const auto& scheme = *settings.getMultiplierSchemeById("0");
        // The tables start at zero, and a zero factor would wipe out a price, so plain cells are
        // set to 1 before the scheme is read.
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) _letterFactor[r][c] = _wordFactor[r][c] = 1;
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                if (!scheme[r][c].valueText.empty())
                    (scheme[r][c].type == "blue" ? _letterFactor : _wordFactor)[r][c] = scheme[r][c].value;
    }

    // Walks the rows, then the columns, and picks stretches that a word could fill exactly. The
    // result is sorted and keeps its repeats.
    std::vector<std::string> search(const board::BoardData& board, const std::vector<std::string>& rack, int length)
    {
        std::vector<std::string> found;
        std::array<int, 256> held{};
        for (const auto& letter : rack) ++held[static_cast<unsigned char>(letter[0])];
        // Kept whole for the count of first letters, because addIfPlayable uses up its own copy of
        // held. It must be set before the first word is tried.
        _rackCount = held;
        // The most rack letters one word may take: a rack of seven with length 4 gives 4.
        const int kmax = std::min({static_cast<int>(rack.size()), N, length});
        for (bool horizontal : {true, false})
            for (int line = 0; line < N; ++line) {
                const auto at = [&](int i) { return horizontal ? cellOf(board, line, i) : cellOf(board, i, line); };
                for (int s = 0; s < N; ++s) {
                    // A stretch may not start right after a letter, as that letter would belong to
                    // the word. The check on t does the same for its end.
                    if (s > 0 && at(s - 1)) continue;
                    for (int t = s + 1; t <= N; ++t) {
                        if (t < N && at(t)) continue;
                        int fixed = 0;
                        for (int i = s; i < t; ++i) fixed += at(i) != 0;
                        const int empty = t - s - fixed;
                        // The word must use at least one rack letter and at least one board letter
                        // of its own line. A word that touches others only sideways is therefore
                        // not expected.
                        if (empty < 1 || fixed < 1 || empty > kmax) continue;
                        // the slot maker makes this stretch once for k = empty, and, when it
                        // reaches the line's end, once more for each larger k it could have held
                        int copies = 1;
                        // Say "ab" stands in columns 10 and 11 of the last row and kmax is 2. The
                        // stretch from 10 to the edge has one empty cell and two letters, so k = 2
                        // passes both limits and copies becomes 2. From column 9 there are two
                        // empty cells, k = 3 is over kmax and copies stays 1.
                        for (int k = empty + 1; t == N && k < empty + fixed && k <= kmax; ++k) ++copies;
                        for (const auto& word : _byLength[t - s]) {
                            bool fits = true;
                            for (int i = s; i < t && fits; ++i) fits = !at(i) || at(i) == word[i - s];
                            if (fits) addIfPlayable(board, horizontal, line, s, word, held, copies, found);
                        }
                    }
                }
            }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    static char cellOf(const board::BoardData& board, int row, int column)
    {
        return board.at(row, column).hasSymbol() ? board.at(row, column).symbol()[0] : 0;
    }

    // Word factors are gathered along the way and applied to the whole sum at the end. Cells that
    // already hold a letter multiply too. A letter without a price counts as 0.
    int price(const std::string& word, int row, int column, bool horizontal) const
    {
        int sum = 0, factor = 1;
        for (int i = 0; i < static_cast<int>(word.size()); ++i) {
            const int r = horizontal ? row : row + i, c = horizontal ? column + i : column;
            factor *= _wordFactor[r][c];
            const auto points = _points.find(std::string(1, word[i]));
            sum += (points == _points.end() ? 0 : points->second) * _letterFactor[r][c];
        }
        return sum * factor;
    }

    // Lays the word cell by cell and gives up at the first letter the rack lacks or the first
    // cross run that is no player word. Taking held by value gives each word the full rack again.
    void addIfPlayable(const board::BoardData& board, bool horizontal, int line, int s, const std::string& word,
                       std::array<int, 256> held, int copies, std::vector<std::string>& found) const
    {
        int crossCost = 0;
        for (int p = 0; p < static_cast<int>(word.size()); ++p) {
            const int row = horizontal ? line : s + p, column = horizontal ? s + p : line;
            const char onBoard = cellOf(board, row, column);
            if (onBoard && onBoard != word[p]) return;
            // The count drops before the test: with one e held, the first e leaves 0 and passes,
            // the second leaves -1 and fails.
            if (!onBoard && --held[static_cast<unsigned char>(word[p])] < 0) return;
            // the run across the word through this cell
            const int dr = horizontal ? 1 : 0, dc = horizontal ? 0 : 1;
            // Steps back to the first letter of the cross run, so that the run is read and priced
            // from its true start.
            int r = row, c = column;
            while (r - dr >= 0 && c - dc >= 0 && cellOf(board, r - dr, c - dc)) r -= dr, c -= dc;
            const int startRow = r, startColumn = c;
            std::string run;
            // The cell being filled may still be empty on the board, so it is let through by
            // position and read from the word.
            for (; r < N && c < N && (cellOf(board, r, c) || (r == row && c == column)); r += dr, c += dc)
                run += (r == row && c == column) ? word[p] : cellOf(board, r, c);
            // A single letter means there are no neighbours across, so there is no word to check.
            if (run.size() == 1) continue;
            if (!_playerWords.contains(run)) return;
            // A run through a board letter was there before this move and earns nothing; only runs
            // completed by a new letter are paid.
            if (!onBoard) crossCost += price(run, startRow, startColumn, !horizontal);
        }
        const int row = horizontal ? line : s, column = horizontal ? s : line;
        const std::string key = word + " " + std::to_string(row) + "," + std::to_string(column) +
                                (horizontal ? "h " : "v ") +
                                std::to_string(price(word, row, column, horizontal) + crossCost);
        // a word that begins in an empty cell comes once from each rack copy of its first letter
        const int firstLetterCopies = cellOf(board, row, column) ? 1 : _rackCount[static_cast<unsigned char>(word[0])];
        // The two causes of repeats multiply: two copies of the slot and two rack copies of the
        // first letter list the word four times.
        found.insert(found.end(), copies * firstLetterCopies, key);
    }

    std::set<std::string, std::less<>> _playerWords;
    std::unordered_map<std::string, int> _points;
    std::map<std::size_t, std::vector<std::string>> _byLength;
    int _letterFactor[N][N] = {};
    int _wordFactor[N][N] = {};
    std::array<int, 256> _rackCount{};
};

// Writes the search's words in the same format as the key in addIfPlayable. A change to one must
// be made in the other.
std::vector<std::string> keys(const std::vector<intellect::Word>& words)
{
    std::vector<std::string> found;
    for (const auto& w : words)
        found.push_back(w.value() + " " + std::to_string(w.row()) + "," + std::to_string(w.column()) +
                        (w.isHorizontal() ? "h " : "v ") + std::to_string(w.cost()));
    std::sort(found.begin(), found.end());
    return found;
}

TEST(OpponentSearchCrossCheckTest, SearchListsWhatBruteForceFindsOnSelfPlayPositions)
{
    support::game::GameTestEnvironment env;
    const std::string userText = support::game::readGameConfigFile("user_words.txt");
    const std::string opponentText = support::game::readGameConfigFile("opponent_words.txt");
    ASSERT_FALSE(opponentText.empty());
    const auto& settings = support::game::shippedSettings();
    utils::Random random(5);
    intellect::WordsDictionary dictionary(userText, opponentText, settings.bag().symbolsCost(), random);
    dictionary.parse();
    while (!dictionary.isParsed()) env.tick();

    // The word lists are temporaries that end with this statement, which works because the
    // constructor copies their words.
    BruteForceSearch brute(intellect::WordLines(userText, "\n", "user_words.txt", "\r"),
                           intellect::WordLines(opponentText, "\r\n", "opponent_words.txt", "\n"), settings);
    SelfPlay selfPlay(settings, dictionary);
    int positions = 0, wordsCompared = 0;
    // Plays one game per seed until enough positions are seen. The difficulty goes round with the
    // seed: 1 gives 2, 2 gives 3, 3 gives 1.
    for (std::uint64_t seed = 1; positions < 60; ++seed) {
        selfPlay.play(seed, 1 + static_cast<int>(seed % 3), [&](const SelfPlay::Turn& turn) {
            // The running game plays on after the last wanted position, so its later turns are
            // ignored here.
            if (positions >= 60 || turn.rack.empty()) return;
            ++positions;
            const board::BoardData& snapshot = turn.board;
            intellect::BoardUtility utility(snapshot, dictionary);
            intellect::WordsAI wordsAI(dictionary, settings.bag(), utility);
            const auto searched = keys(wordsAI.search(snapshot, &turn.rack, turn.length));
            const auto expected = brute.search(snapshot, turn.rack, turn.length);
            wordsCompared += static_cast<int>(expected.size());
            if (searched != expected) {
                std::vector<std::string> missing, extra;
                // Needs both lists sorted, and counts repeats: a word expected twice but listed
                // once is reported as missing once.
                std::set_difference(expected.begin(), expected.end(), searched.begin(), searched.end(),
                                    std::back_inserter(missing));
                std::set_difference(searched.begin(), searched.end(), expected.begin(), expected.end(),
                                    std::back_inserter(extra));
                // Does not stop the test, so later positions are still compared and reported.
                ADD_FAILURE() << "seed " << seed << " length " << turn.length << ": " << missing.size()
                              << " missing (first " << (missing.empty() ? "" : missing[0]) << "), " << extra.size()
                              << " extra (first " << (extra.empty() ? "" : extra[0]) << ")";
            }
        });
    }
    EXPECT_GE(positions, 50);
    // Two empty lists are equal, so without this check the test could pass on positions where no
    // word was ever compared.
    EXPECT_GT(wordsCompared, 500) << "the positions hardly exercised the search";
}

}  // namespace
