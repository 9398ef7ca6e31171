/*
 * Checks the dictionary through its public calls. Each side's word list goes in as one text, the
 * player's with "\n" between lines and the opponent's with "\r\n", and the tests read back
 * lookups, prefix searches, letter trees and warnings. Lookup, the seed word, the letter points
 * and the order check work straight after construction, while trees and prefix searches need
 * parse() followed by ticks of the test environment. Warnings are read from the environment's
 * traces, which add up within a test, so an expected count includes what earlier steps of that
 * test caused.
 */
#include "game/gameplay/intellect/WordsDictionary.h"

#include "support/game/GameTestEnvironment.h"
#include "support/game/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game::gameplay::intellect;
using support::game::GameTestEnvironment;
using support::game::ScriptedRandom;

namespace {

// The separator goes between lines and not after the last one, so a joined text ends without a
// line break.
std::string join(const std::vector<std::string>& lines, const std::string& separator)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? separator : "") + lines[i];
    return text;
}

// Lines "aaaa", "aaab", ... in order: count of them, all four letters long.
std::vector<std::string> generatedWords(int count, int length = 4)
{
    std::vector<std::string> words;
    for (int n = 0; n < count; ++n) {
        std::string word(length, 'a');
        // Writes n in base 26 from the last letter backwards: n = 27 gives 'b' (27 % 26), then 'b'
        // (the carried 1), then 'a' twice, so "aabb". Counting up therefore gives ascending words
        // until n reaches 26^length, where they would start again at all 'a'.
        for (int i = length - 1, v = n; i >= 0; --i, v /= 26) word[i] = static_cast<char>('a' + v % 26);
        words.push_back(word);
    }
    return words;
}

struct WordsDictionaryTest : ::testing::Test {
    GameTestEnvironment env;
    ScriptedRandom random;

    // Builds the trees and the whole prefix index.
    void parseAll(WordsDictionary& dictionary)
    {
        dictionary.parse();
        // Indexing moves on only with ticks. The bound turns an index that never completes into
        // failed expectations instead of an endless loop.
        for (int ticks = 0; !dictionary.isIndexed() && ticks < 1000; ++ticks) env.tick();
    }
};

// Kept in ascending order, with one line too short to count as a word ("a") and one too long (18
// letters), so that the tests can tell listed lines from usable words.
const std::vector<std::string> PLAYER = {
    "a",    "at", "ate", "bad", "bat", "batch", "batched", "batches", "bath", "bathe", "bathroomfloortiles",
    "bats", "by", "cab", "cat", "cats"};

TEST_F(WordsDictionaryTest, LookupIgnoresCaseAndUnusableLines)
{
    WordsDictionary dictionary(join(PLAYER, "\n"), "", {}, random);
    for (const char* word : {"at", "AT", "Bathe", "cats"}) EXPECT_TRUE(dictionary.doYouHaveUserWord(word)) << word;
    // "ca" only begins other words, and "cats " shows that the lookup does not trim its argument.
    for (const char* word : {"a", "bathroomfloortiles", "ca", "", "cats "})
        EXPECT_FALSE(dictionary.doYouHaveUserWord(word)) << word;
}

TEST_F(WordsDictionaryTest, PrefixSearch)
{
    WordsDictionary dictionary(join(PLAYER, "\n"), "", {}, random);
    EXPECT_EQ(dictionary.getUserWordsByMask("ba"), nullptr);  // nothing indexed before the parse
    parseAll(dictionary);

    const struct {
        std::string mask;
        // nullopt stands for a null result, which differs from an empty list: "cx" leads nowhere
        // in the index, while "batchy" reaches the known "batc" and then finds no line that fits.
        std::optional<std::vector<std::string>> words;
    } cases[] = {
        {"c", {{"cab", "cat", "cats"}}},
        {"BAT", {{"bat", "batch", "batched", "batches", "bath", "bathe", "bathroomfloortiles", "bats"}}},
        {"batc", {{"batch", "batched", "batches"}}},
        {"bathr", {{"bathroomfloortiles"}}},  // a line too long to be a word is still listed
        {"batche", {{"batched", "batches"}}},
        {"batchy", {{}}},  // the first four letters are known
        {"cx", std::nullopt},
        {"d", std::nullopt},
        {"", {{}}},
    };
    for (const auto& c : cases) {
        // The result must be compared before the next search, because the following call refills
        // the same list.
        const auto* found = dictionary.getUserWordsByMask(c.mask);
        if (!c.words) {
            EXPECT_EQ(found, nullptr) << c.mask;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.mask;
        EXPECT_EQ(*found, *c.words) << c.mask;
    }
}

TEST_F(WordsDictionaryTest, SearchesReturnAtMost36WordsInOneReusedList)
{
    // One more letter group and four words over the limit: the search for "a" has 40 matches and
    // must stop after the 36th, "aabj", keeping the order of the lines.
    auto words = generatedWords(40);  // "aaaa" .. "aabn"
    words.push_back("baaa");
    WordsDictionary dictionary(join(words, "\n"), "", {}, random);
    parseAll(dictionary);

    const auto* first = dictionary.getUserWordsByMask("a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, std::vector<std::string>(words.begin(), words.begin() + 36));
    // Same address as before, so the pointer from the first search now shows the second search's
    // single word. A caller that needs both results has to copy the first.
    EXPECT_EQ(dictionary.getUserWordsByMask("b"), first);
    EXPECT_EQ(*first, std::vector<std::string>{"baaa"});
}

TEST_F(WordsDictionaryTest, ParsingRunsInTimedBatches)
{
    // 15000 opponent lines: one batch tick, the event on the next; then 12001 player lines
    // take three index ticks.
    auto opponent = generatedWords(15000);
    // Both lists stay below 26^3 = 17576 words, so all their words begin with 'a' and the single
    // tree for "a" tells whether the opponent batch has run.
    WordsDictionary dictionary(join(generatedWords(12001), "\n"), join(opponent, "\r\n"), {}, random);
    int events = 0;
    dictionary.addEventListener(WordsDictionary::EVENT_TYPE_PARSED, [&](platform::events::Event&) { ++events; });

    dictionary.parse();
    // A second call while the first is pending must only warn; the event count further down shows
    // that it starts no second run.
    dictionary.parse();
    EXPECT_EQ(env.countTraces("Warning :: you are trying to parse dictionary while it parses"), 1);

    // The batch is due at 30: nothing may exist at 29, and one more step builds the tree. The
    // event still waits for a later tick, so trees can be read before listeners hear of them.
    env.tick(29);
    EXPECT_EQ(dictionary.getTreeByRootSymbol("a"), nullptr);
    env.tick(1);
    EXPECT_NE(dictionary.getTreeByRootSymbol("a"), nullptr);
    EXPECT_EQ(events, 0);
    env.tick();
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(dictionary.isParsed());
    // Parsed and indexed are separate states. After the event the prefix index is still
    // incomplete, and the check before each of the three ticks shows that two are not enough for
    // 12001 lines.
    for (int tick = 1; tick <= 3; ++tick) {
        EXPECT_FALSE(dictionary.isIndexed());
        env.tick();
    }
    EXPECT_TRUE(dictionary.isIndexed());
    EXPECT_FALSE(env.scheduler.hasRunningTimers());

    // Parsing cannot be repeated on a finished dictionary either: the call gives the same warning
    // and sends no second event.
    dictionary.parse();
    EXPECT_EQ(env.countTraces("Warning :: you are trying to parse dictionary while it parses"), 2);
    env.tick();
    EXPECT_EQ(events, 1);
}

TEST_F(WordsDictionaryTest, TreesComeFromTheOpponentLinesOnly)
{
    // The opponent text also holds a one-letter line and one of 14 letters; neither may leave a
    // tree behind. The player's "at" must not create one for "a".
    WordsDictionary dictionary("at", "cab\r\ncat\r\ncats\r\nx\r\nzzzzzzzzzzzzzz", {{"c", 3}}, random);
    parseAll(dictionary);
    const WordsTree* c = dictionary.getTreeByRootSymbol("c");
    ASSERT_NE(c, nullptr);
    // Depth counts letters including the root, so "cats" gives 4.
    EXPECT_EQ(c->depth(), 4);
    EXPECT_EQ(dictionary.getTreeByRootSymbol("x"), nullptr);
    EXPECT_EQ(dictionary.getTreeByRootSymbol("z"), nullptr);
    EXPECT_EQ(dictionary.getTreeByRootSymbol("a"), nullptr);
    EXPECT_EQ(dictionary.getTreeByRootSymbol("*"), nullptr);
    EXPECT_EQ(dictionary.getTreeByRootSymbol("ca"), nullptr);
}

TEST_F(WordsDictionaryTest, WrongLineBreaksLoseTheWordsAndAreReported)
{
    // The separators are swapped on purpose. The player's lines keep a trailing "\r", so "at" is
    // not found, and the opponent's text becomes one line of 19 characters, too long for a word.
    // Each list is reported once, however many of its lines are affected.
    WordsDictionary dictionary("at\r\nby\r\n", "cab\ncat\ncats\ncatsup", {}, random);
    parseAll(dictionary);
    EXPECT_FALSE(dictionary.doYouHaveUserWord("at"));
    EXPECT_EQ(dictionary.getTreeByRootSymbol("c"), nullptr);
    EXPECT_EQ(env.countTraces("Warning :: word list user_words.txt has lines with a wrong line break"), 1);
    EXPECT_EQ(env.countTraces("Warning :: word list opponent_words.txt has lines with a wrong line break"), 1);
}

TEST_F(WordsDictionaryTest, UnsortedListsAreReported)
{
    // Equal neighbours and a closing line break are in order. No parse() is needed, since the
    // constructor already runs the check.
    WordsDictionary sorted("at\nby\nby\n", "ab\r\nabc", {}, random);
    EXPECT_TRUE(env.traces.empty());
    WordsDictionary unsorted("by\nat", "abc\r\nab", {}, random);
    EXPECT_EQ(env.countTraces("Warning :: word list user_words.txt is not in ascending order at line 2"), 1);
    EXPECT_EQ(env.countTraces("Warning :: word list opponent_words.txt is not in ascending order at line 2"), 1);
}

// The order check compares the first eight bytes at once: words that differ only after them,
// words that are prefixes of their neighbours and lines at the very end of the text.
TEST_F(WordsDictionaryTest, TheOrderCheckNamesTheFirstLineOutOfOrder)
{
    const struct {
        const char* text;
        int line;  // 0: in order
    } cases[] = {
        {"abcdefghij\nabcdefghik\nabcdefghikz\nb", 0},
        {"abcdefghik\nabcdefghij", 2},
        {"abcdefghij\nabcdefgh", 2},
        {"abcdefgh\nabcdefghij\nabcdefgh", 3},
        {"ab\nab\nabc\nabcdefghijkl\nabd\n", 0},
        {"abc\nab\nzzzzzzzzzz", 2},
        {"ab\nab\naazzzzzzzz", 3},  // what follows a short line is no part of it
        {"at\nby\nbx", 3},
        {"at\n\nby", 2},
    };
    for (const auto& c : cases) {
        // Without this, warnings from earlier cases would be counted again.
        env.traces.clear();
        WordsDictionary dictionary(c.text, "", {}, random);
        const std::string unsorted = "Warning :: word list user_words.txt is not in ascending order at line";
        if (c.line == 0)
            EXPECT_EQ(env.countTraces(unsorted), 0) << c.text;
        else
            EXPECT_EQ(env.countTraces(unsorted + " " + std::to_string(c.line)), 1) << c.text;
    }
}

TEST_F(WordsDictionaryTest, SeedWordIsDrawnOverTheTwoLetterLines)
{
    WordsDictionary dictionary("ab\nabc\nat\nat\nby", "", {}, random);
    // Four lines have two letters: "ab", "at", "at", "by". The index is the draw times 4, rounded
    // down: 0.26 gives 1, 0.74 gives 2 and 0.76 gives 3. The repeated "at" keeps both its places
    // and is twice as likely as the others.
    random.script({0.0, 0.26, 0.5, 0.74, 0.76, 0.99});
    std::vector<std::string> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(*dictionary.getRandomUserShortestWord());
    EXPECT_EQ(drawn, (std::vector<std::string>{"ab", "at", "at", "at", "by", "by"}));

    // With nothing to draw from, the result is an empty optional and a warning, so callers must
    // test it before use.
    WordsDictionary none("abc\nbcd", "", {}, random);
    EXPECT_FALSE(none.getRandomUserShortestWord());
    EXPECT_EQ(env.countTraces("Warning :: the player's word list has no two-letter word"), 1);
}

TEST_F(WordsDictionaryTest, LetterPointsBelongToTheLastDictionaryBuilt)
{
    WordsDictionary first("at", "", {{"a", 1}, {"q", 10}}, random);
    EXPECT_EQ(WordsDictionary::getSymbolCost("q"), 10);
    // The points are shared by all dictionaries and replaced as a whole, not merged: "q" falls
    // from 10 to 0 although the first dictionary is still alive.
    WordsDictionary second("at", "", {{"a", 2}, {"*", 0}}, random);
    EXPECT_EQ(WordsDictionary::getSymbolCost("a"), 2);
    EXPECT_EQ(WordsDictionary::getSymbolCost("q"), 0);
    // Unlike word lookup, the cost lookup respects case. Unknown letters and longer texts cost 0
    // and are no error.
    EXPECT_EQ(WordsDictionary::getSymbolCost("A"), 0);
    EXPECT_EQ(WordsDictionary::getSymbolCost("ab"), 0);
}

}  // namespace
