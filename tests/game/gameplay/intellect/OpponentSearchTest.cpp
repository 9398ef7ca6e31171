/*
 * Checks the opponent's search in its stages. First the board's lines are cut into slots, each
 * with a start, a length and the board letters it holds; then a tree of words with one first
 * letter fills a slot from the rack and checks the cross words; last, the whole search runs over
 * both. The slots and trees are also tested alone, with hand-made slots, so the board must then be
 * given the same letters as the slot.
 */
#include "game/gameplay/intellect/WordsMaskRuleSearcher.h"
#include "game/gameplay/intellect/WordsTree.h"

#include "support/game/GameRulesWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game::gameplay::intellect;
using support::game::GameRulesWorld;
using Letters = std::vector<std::string>;

namespace {

// "row,column,h|v,length:fixed letters with their index"
std::string describe(const WordMaskRule& rule)
{
    std::string text = std::to_string(rule.row()) + "," + std::to_string(rule.column()) +
                       (rule.isHorizontal() ? ",h," : ",v,") + std::to_string(rule.length()) + ":";
    for (const WordSymbol& s : rule.permanent()) text += s.value + std::to_string(s.index);
    return text;
}

std::vector<std::string> describe(const std::pmr::deque<WordMaskRule>& rules)
{
    std::vector<std::string> texts;
    for (const auto& rule : rules) texts.push_back(describe(rule));
    return texts;
}

// Gives "cat(6,5h)=29+xc": the cost already includes the cross words, whose values follow after a
// plus sign. A word without a list of cross words adds nothing, as value_or then supplies an empty
// one.
std::string describe(const std::vector<Word>& words)
{
    std::string text;
    for (const Word& w : words) {
        text += (text.empty() ? "" : " ") + w.value() + "(" + std::to_string(w.row()) + "," +
                std::to_string(w.column()) + (w.isHorizontal() ? "h)=" : "v)=") + std::to_string(w.cost());
        for (const Word& cross : w.connectedNewWords().value_or(std::vector<Word>{})) text += "+" + cross.value();
    }
    return text;
}

struct OpponentSearchTest : ::testing::Test {
    // The first list holds the player's words, which approve cross words, and the second the words
    // the opponent may play. "xc" is in the first alone, so it can be accepted as a cross word but
    // is not played.
    GameRulesWorld world{{"at", "bee", "cat", "cats", "eat", "ta", "tea", "xc"},
                         {"ab", "at", "bee", "cat", "cats", "eat", "sat", "tea"}};
    WordsMaskRuleSearcher searcher;
    Letters rack{"a", "b", "c", "d", "e", "f"};
};

TEST_F(OpponentSearchTest, SlotsTakeInTheBoardLettersOfTheirLine)
{
    // A slot needs a board letter to build on and a rack to fill it, so an empty board or a null
    // rack gives none.
    EXPECT_TRUE(searcher.search(world.board, &rack).rules().empty());
    EXPECT_TRUE(searcher.search(world.board, nullptr).rules().empty());

    world.lay(6, 5, "cat");
    const auto slots = searcher.search(world.board, &rack);
    for (const auto& rule : slots.rules()) {
        if (rule.isHorizontal()) {
            // on row 6 only, each slot holding the whole word with empty cells around it
            EXPECT_EQ(rule.row(), 6) << describe(rule);
            EXPECT_EQ(rule.permanent().size(), 3u) << describe(rule);
            // The three board letters alone would be no move, so at least one empty cell has to
            // belong to the slot.
            EXPECT_GT(rule.length(), 3) << describe(rule);
        } else {
            EXPECT_TRUE(rule.column() >= 5 && rule.column() <= 7) << describe(rule);
            EXPECT_EQ(rule.permanent().size(), 1u) << describe(rule);
        }
        EXPECT_NE(rule.column(), 8) << "a slot began right after a letter: " << describe(rule);
        // Compares addresses: a slot points to the caller's rack instead of copying it, so the
        // rack must outlive the slots.
        EXPECT_EQ(&rule.unpermanent(), &rack);
    }
    const auto all = describe(slots.rules());
    // "6,0,h,9" takes five empty cells before the word and one after it, which uses all six rack
    // letters. "6,6,v,7" starts on the a itself and takes the six cells down to the board's edge.
    for (const char* expected : {"6,4,h,4:c1a2t3", "6,5,h,4:c0a1t2", "6,0,h,9:c5a6t7", "5,5,v,2:c1", "6,6,v,7:a0"})
        EXPECT_NE(std::find(all.begin(), all.end(), expected), all.end()) << expected;
    // The c begins slots both along the row and down its column, yet it is listed once.
    EXPECT_EQ(slots.permanentSymbolsRulesStartWith(), (Letters{"c", "a", "t"}));
    // The slots are split by whether they begin with a board letter, and the sizes of the two
    // groups must add up to the whole.
    EXPECT_EQ(slots.startWithPermanentRules().size() + slots.ordinaryRules().size(), slots.rules().size());
}

TEST_F(OpponentSearchTest, SlotShapes)
{
    world.lay(0, 2, "ab");  // row 0: two empty cells, two letters, an empty cell
    world.lay(12, 10, "ab");
    Letters two{"x", "y"};
    const auto all = describe(searcher.search(world.board, &two).rules());
    EXPECT_NE(std::find(all.begin(), all.end(), "0,0,h,4:a2b3"), all.end());
    // near the line's end, where the span cannot grow, one slot is made for two values of k
    EXPECT_EQ(std::count(all.begin(), all.end(), "12,10,h,3:a0b1"), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), "12,9,h,4:a1b2"), 1);
    Letters three{"x", "y", "z"};
    const auto more = describe(searcher.search(world.board, &three).rules());
    // This slot has two empty cells. A rack of two makes it for k = 2 alone, while a third letter
    // adds k = 3, which cannot grow past the edge and repeats it.
    EXPECT_EQ(std::count(more.begin(), more.end(), "12,9,h,4:a1b2"), 2);

    // The third argument caps the rack letters per slot. Without it the size of the rack is the
    // limit, as the next search shows.
    const auto oneEach = searcher.search(world.board, &rack, 1);
    for (const auto& rule : oneEach.rules())
        EXPECT_EQ(rule.length() - static_cast<int>(rule.permanent().size()), 1) << describe(rule);
    const auto twoAtMost = searcher.search(world.board, &two);
    for (const auto& rule : twoAtMost.rules())
        EXPECT_LE(rule.length() - static_cast<int>(rule.permanent().size()), 2) << describe(rule);
}

TEST_F(OpponentSearchTest, TreesFillSlotsWithRackLettersAndCheckedCrossWords)
{
    const WordsTree& c = *world.dictionary.getTreeByRootSymbol("c");
    WordMaskRule slot(6, 5, true, 3);
    slot.addPermanentSymbolTo("a", 1);
    Letters ctx{"c", "t", "x"};
    slot.addUnPermanentSymbols(ctx);
    // The slot names its fixed letter itself, but cross words are read from the board, so the a is
    // laid there as well.
    world.lay(6, 6, "a");
    EXPECT_EQ(describe(c.getWordsByRule(slot, world.utility)), "cat(6,5h)=10");
    EXPECT_TRUE(c.getWordsByRule(slot, world.utility)[0].connectedNewWords()->empty());

    world.lay(5, 5, "x");  // above the first cell: "xc" is a player word
    // The c lands under the x and makes "xc", priced 8*2+3 = 19, which is added to the 10 of
    // "cat".
    EXPECT_EQ(describe(c.getWordsByRule(slot, world.utility)), "cat(6,5h)=29+xc");
    EXPECT_EQ(c.getWordsByRule(slot, world.utility)[0].cost(), 10 + (8 * 2 + 3));  // x on a blue 2
    // Replaces the x. One bad cross run rejects the whole word, so nothing is found.
    world.lay(5, 5, "q");                                                          // "qc" is not
    EXPECT_EQ(describe(c.getWordsByRule(slot, world.utility)), "");

    // a slot that starts with a board letter: both rack "e" are played
    WordMaskRule bee(3, 0, false, 3);
    bee.addPermanentSymbolTo("b", 0);
    Letters eex{"e", "e", "x"};
    bee.addUnPermanentSymbols(eex);
    world.lay(3, 0, "b");
    const auto found = world.dictionary.getTreeByRootSymbol("b")->getWordsByRule(bee, world.utility);
    EXPECT_EQ(describe(found), "bee(3,0v)=5");
    // The b comes from the board and is not listed as used. Both e have to be in the rack, since
    // each one is spent once.
    EXPECT_EQ(found[0].usedSymbols(), (std::vector<WordSymbol>{{"e", 1}, {"e", 2}}));
    EXPECT_TRUE(c.getWordsByRule(bee, world.utility).empty());  // another first letter
}

TEST_F(OpponentSearchTest, TreesFindOnlyWordsMarkedInOrder)
{
    // The order in which words are added matters: a word must go in before a longer one that
    // begins with it. After "cats", adding "cat" does not make "cat" findable, while "cats" itself
    // is found either way.
    WordsTree sorted('c'), unsorted('c');
    for (const char* w : {"cat", "cats"}) sorted.decompose(w);
    for (const char* w : {"cats", "cat"}) unsorted.decompose(w);
    world.lay(6, 6, "a");
    Letters rackCts{"c", "t", "s"};
    const auto wordsOf = [&](const WordsTree& tree, int length) {
        WordMaskRule slot(6, 5, true, length);
        slot.addPermanentSymbolTo("a", 1);
        slot.addUnPermanentSymbols(rackCts);
        return describe(tree.getWordsByRule(slot, world.utility));
    };
    EXPECT_EQ(wordsOf(sorted, 3), "cat(6,5h)=10");
    EXPECT_EQ(wordsOf(sorted, 4), "cats(6,5h)=12");
    EXPECT_EQ(wordsOf(unsorted, 3), "");
    EXPECT_EQ(wordsOf(unsorted, 4), "cats(6,5h)=12");
}

TEST_F(OpponentSearchTest, BadSlotsAreTracedAndGiveNothing)
{
    const WordsTree& c = *world.dictionary.getTreeByRootSymbol("c");
    // Each slot breaks one rule: no length at all, a length of 12 where the longest c word has
    // four letters, and a fixed letter at index 3 where a length of 3 ends at index 2. Each leaves
    // its own warning once.
    WordMaskRule empty(0, 0, true, 0);
    WordMaskRule deep(0, 0, true, 12);
    deep.addPermanentSymbolTo("a", 11);
    WordMaskRule past(0, 0, true, 3);
    past.addPermanentSymbolTo("a", 3);
    for (const auto* rule : {&empty, &deep, &past}) EXPECT_TRUE(c.getWordsByRule(*rule, world.utility).empty());
    EXPECT_EQ(world.env.countTraces("Warning :: rule's mask length == 0"), 1);
    EXPECT_EQ(world.env.countTraces("Warning :: mask in rule longer than tree"), 1);
    EXPECT_EQ(world.env.countTraces("Warning :: mask in rule less than last permanent symbol index"), 1);
}

TEST_F(OpponentSearchTest, SearchRepeatsWordsOfRepeatedRackLettersAndNeverPlaysTheBlank)
{
    EXPECT_TRUE(world.wordsAI.search(world.board, &rack).empty());  // nothing on the board
    world.lay(6, 6, "t");
    Letters eea{"e", "e", "a"};
    const auto words = world.wordsAI.search(world.board, &eea);
    const auto count = [&](const std::string& value, bool horizontal) {
        return std::count_if(words.begin(), words.end(),
                             [&](const Word& w) { return w.value() == value && w.isHorizontal() == horizontal; });
    };
    // Each e in the rack starts its own pass through the words beginning with e, so "eat" is
    // listed twice in each direction. "at" starts with the single a and comes once.
    EXPECT_EQ(count("eat", true), 2);
    EXPECT_EQ(count("eat", false), 2);
    EXPECT_EQ(count("tea", true), 1);  // starts with the board's "t": searched in one tree
    EXPECT_EQ(count("at", true), 1);

    Letters blank{"*", "a"};
    const auto withBlank = world.wordsAI.search(world.board, &blank);
    // Must hold first, because the loop below would pass on an empty list without checking
    // anything.
    EXPECT_FALSE(withBlank.empty());
    for (const Word& w : withBlank)
        for (const WordSymbol& used : w.usedSymbols())
            EXPECT_EQ(used.value, "a") << w.value() << ": the blank was played";
    EXPECT_TRUE(world.wordsAI.search(world.board, nullptr).empty());
}

}  // namespace
