#include "game/gameplay/Opponent.h"

#include "support/game/GameRulesWorld.h"

#include <gtest/gtest.h>

#include <set>

using namespace game::gameplay::intellect;
using game::gameplay::Opponent;
using game::gameplay::board::BoardData;
using setting::config::AIStrategy;
using support::game::GameRulesWorld;
using support::game::ScriptedRandom;
using Letters = std::vector<std::string>;

namespace {

Word priced(const std::string& value, int cost)
{
    return Word(value, 0, 0, true, std::nullopt, cost);
}

std::string chosen(const std::vector<Word>& words, AIStrategy strategy, double random = 0)
{
    ScriptedRandom source{random};
    const auto word = Opponent::chooseWord(words, strategy, source);
    return word ? word->value() + "=" + std::to_string(word->cost()) : "none";
}

TEST(OpponentStrategyTest, LengthFilterThenChoiceRule)
{
    const std::vector<Word> lengths = {priced("abcd", 5), priced("abc", 9), priced("abcde", 2), priced("wxyz", 7)};
    const std::vector<Word> prices = {priced("aa", 10), priced("bb", 4), priced("cc", 12), priced("dd", 10)};
    const std::vector<Word> same = {priced("aa", 6), priced("bb", 6)};
    const struct {
        const std::vector<Word>* words;
        int l;
        const char* c;
        double random;
        const char* word;
    } cases[] = {
        {&lengths, 6, "max", 0, "abcde=2"},  // nothing of 6: the longest below
        {&lengths, 4, "max", 0, "wxyz=7"},  {&lengths, 4, "min", 0, "abcd=5"}, {&lengths, 3, "max", 0, "abc=9"},
        {&lengths, 2, "max", 0, "none"},     // every word is too long
        {&prices, 2, "0.5", 0, "bb=4"},      // below 4 + 0.5 x 8 = 8
        {&prices, 2, "0.7", 0, "bb=4"},      // below 9.6
        {&prices, 2, "0.9", 0, "aa=10"},     // below 11.2: the first 10
        {&prices, 2, "rnd", 0.74, "dd=10"},  // cc, aa, dd, bb by price: position 2
        {&prices, 2, "rnd", 0.99, "bb=4"},  {&prices, 2, "-1", 0, "bb=4"},     {&prices, 2, "much", 0, "bb=4"},
        {&same, 2, "max", 0, "aa=6"},       {&same, 2, "0.5", 0, "bb=6"},      {&same, 2, "min", 0, "bb=6"},
    };
    for (const auto& c : cases) EXPECT_EQ(chosen(*c.words, {c.l, c.c}, c.random), c.word) << c.l << " " << c.c;
    EXPECT_EQ(chosen({priced("aaa", 12), priced("bbb", 9), priced("ccc", 4)}, {3, "0.7"}), "bbb=9");
}

struct OpponentTest : ::testing::Test {
    GameRulesWorld world{{"at", "cat", "eat", "ta", "tea"}, {"at", "cat", "eat", "tea"}};
};

TEST_F(OpponentTest, EveryStrategyOnceACycle)
{
    // five strategies that cannot find a word on an empty board, told apart by what they draw
    std::vector<AIStrategy> five;
    for (int i = 1; i <= 5; ++i) five.push_back({i, "max"});
    Opponent opponent(five, {"a", "t"}, 0, world.board, world.wordsAI, 6, world.random);
    world.random.script({0.99});  // always the last strategy left
    for (int turn = 0; turn < 6; ++turn) {
        const auto& result = opponent.turn();
        EXPECT_EQ(result.problemType(), BoardValidationProblem::PASS);
        EXPECT_TRUE(opponent.passed());
    }
    EXPECT_EQ(world.random.drawn(), 6u);
    EXPECT_EQ(opponent.numSymbols(), 2);
    EXPECT_EQ(opponent.score(), 0);
}

TEST_F(OpponentTest, PlaysItsWordAndKeepsScore)
{
    world.lay(6, 6, "t");
    world.lay(5, 7, "a");  // "a" above (6,7): a new "a" there would make "aa", which is no word
    Opponent opponent({{3, "max"}}, {"e", "a", "c", "x"}, 5, world.board, world.wordsAI, 6, world.random);
    const auto& result = opponent.turn();
    ASSERT_EQ(result.problemType(), BoardValidationProblem::NONE);
    ASSERT_FALSE(result.correctWords().empty());
    const Word& word = result.correctWords().front();
    EXPECT_EQ(word.value().size(), 3u);
    EXPECT_EQ(opponent.score(), 5 + word.cost());
    EXPECT_FALSE(opponent.passed());
    EXPECT_EQ(opponent.numSymbols(), 4 - static_cast<int>(word.usedSymbols().size()));
    EXPECT_EQ(result.correctWords().size(), 1 + word.connectedNewWords()->size());
    EXPECT_TRUE(result.incorrectWords().empty());
    EXPECT_FALSE(result.firstTime());
    EXPECT_EQ(opponent.numRequiredSymbols(), 6 - opponent.numSymbols());

    // a strategy of two letters while only longer words fit: a pass, though words exist
    world.board.reset();
    world.lay(6, 6, "t");
    world.lay(5, 5, "x");  // an "a" beside or below it would make "xa"
    Opponent blocked({{2, "max"}}, {"e", "a"}, 0, world.board, world.wordsAI, 6, world.random);
    const auto words = world.wordsAI.search(world.board, &blocked.symbols(), 6);
    ASSERT_FALSE(words.empty());
    for (const Word& w : words) EXPECT_EQ(w.value(), "tea");
    EXPECT_EQ(blocked.turn().problemType(), BoardValidationProblem::PASS);
    EXPECT_TRUE(blocked.passed());
    EXPECT_EQ(blocked.numSymbols(), 2);
}

TEST_F(OpponentTest, RackResetAndNewDifficulty)
{
    Opponent opponent({{2, "max"}}, {"a", "b", "c", "d", "e", "f"}, 3, world.board, world.wordsAI, 6, world.random);
    EXPECT_EQ(opponent.numRequiredSymbols(), 0);
    EXPECT_EQ(opponent.serializeToJSON(), R"({"score":3,"bag":["a","b","c","d","e","f"]})");
    opponent.reset();
    EXPECT_EQ(opponent.numRequiredSymbols(), 6);
    EXPECT_EQ(opponent.score(), 0);
    opponent.refillBagWith(std::nullopt);
    opponent.refillBagWith(Letters{"x", "y"});
    EXPECT_EQ(opponent.symbols(), (Letters{"x", "y"}));

    // after "easy" the same object plays "hard" from its first turn: lengths tell the lists apart
    const auto& settings = support::game::shippedSettings();
    Opponent kept(settings.getStrategiesByDifficulty(1), {"a", "t"}, 0, world.board, world.wordsAI, 6, world.random);
    world.lay(6, 6, "c");
    world.random.script({0.0});
    kept.turn();  // easy: (2, "max") first
    kept.reset();
    kept.setDifficultyStrategies(settings.getStrategiesByDifficulty(3));
    kept.refillBagWith(Letters{"a", "t"});
    kept.turn();  // hard: (6, "max") first, so "cat" (3 letters, the longest below 6) is played
    ASSERT_EQ(kept.lastTurnResult().problemType(), BoardValidationProblem::NONE);
    EXPECT_EQ(kept.lastTurnResult().correctWords().front().value(), "cat");
}

}  // namespace
