/*
 * Checks the shipped word files as the config reader returns them. Each text is split by its own
 * line break, then its words are checked for form and order, and only then are the two lists
 * compared, because that comparison relies on sorted input.
 */
#include "support/game/GameFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The piece after the last separator is kept even when empty: "at\nbe\n" gives "at", "be" and "".
// A trailing line break therefore fails the length check in expectWordList.
std::vector<std::string> splitLines(const std::string& text, const std::string& separator)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

void expectWordList(const std::vector<std::string>& words, const std::string& name)
{
    for (const auto& line : words) {
        const bool lowerCaseWord = line.size() >= 2 && line.size() <= 13 &&
                                   std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        ASSERT_TRUE(lowerCaseWord) << name << ": \"" << line << "\"";
    }
    // Searching for a neighbour pair with left >= right catches duplicates as well as disorder:
    // both "at", "at" and "be", "at" fail.
    EXPECT_TRUE(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end())
        << name << " is not sorted and unique";
}

TEST(ShippedWordListsTest, ListsAreSortedUniqueWordsWithTheirLineBreaks)
{
    const std::string userText = support::game::readGameConfigFile("user_words.txt");
    const std::string opponentText = support::game::readGameConfigFile("opponent_words.txt");
    ASSERT_FALSE(userText.empty());
    ASSERT_FALSE(opponentText.empty());
    EXPECT_EQ(userText.find('\r'), std::string::npos);

    const auto user = splitLines(userText, "\n");
    // This list breaks its lines with \r\n. Bare \n breaks would stay inside a line and fail the
    // letter check.
    const auto opponent = splitLines(opponentText, "\r\n");
    expectWordList(user, "user_words.txt");
    expectWordList(opponent, "opponent_words.txt");
    EXPECT_GT(user.size(), 100000u);
    EXPECT_GT(opponent.size(), 35000u);
    // std::includes needs both ranges in the same ascending order, which expectWordList has just
    // checked.
    EXPECT_TRUE(std::includes(user.begin(), user.end(), opponent.begin(), opponent.end()))
        << "the opponent plays a word the player's list does not know";

    std::set<std::string> twoLetter;
    std::copy_if(user.begin(), user.end(), std::inserter(twoLetter, twoLetter.end()),
                 [](const std::string& w) { return w.size() == 2; });
    for (const char* real : {"at", "be", "go", "ox", "qi"}) EXPECT_TRUE(twoLetter.contains(real)) << real;
    for (const char* abbreviation : {"cs", "kb", "lx", "ms", "mb", "ts"})
        EXPECT_FALSE(twoLetter.contains(abbreviation)) << abbreviation;

    EXPECT_NE(support::game::readGameConfigFile("scowl_copyright.txt").find("Kevin Atkinson"), std::string::npos);
}

}  // namespace
