/*
 * Checks how the shared tile fund is filled, drawn from, exchanged against and saved, with
 * scripted random numbers so that the expected letters can be worked out by hand. A scripted value
 * v picks position floor(v * size) among the tiles still in the fund, and a picked tile leaves
 * before the next draw, so both the order of the tiles and the order of the draws matter. The
 * tests then read what is left through symbols() and length().
 */
#include "game/gameplay/bag/SymbolsCommonFund.h"

#include "support/game/GameFiles.h"
#include "support/game/GameTestEnvironment.h"
#include "support/game/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

using game::gameplay::bag::SymbolsCommonFund;
using Letters = std::vector<std::string>;

namespace {

struct SymbolsCommonFundTest : ::testing::Test {
    support::game::GameTestEnvironment env;
    support::game::ScriptedRandom random;
    // The counts below, such as 100 tiles with 12 "e" in front, come from the shipped settings and
    // change with them.
    const setting::config::FundConfig& config = support::game::shippedSettings().bag();

    static int count(const Letters& letters, const std::string& letter)
    {
        return static_cast<int>(std::count(letters.begin(), letters.end(), letter));
    }
};

TEST_F(SymbolsCommonFundTest, FillsInConfigurationOrder)
{
    SymbolsCommonFund fund(config, std::nullopt, random);
    ASSERT_EQ(fund.length(), 100);
    EXPECT_EQ(Letters(fund.symbols().begin(), fund.symbols().begin() + 12), Letters(12, "e"));
    EXPECT_EQ(fund.symbols()[12], "a");
    EXPECT_EQ(Letters(fund.symbols().end() - 2, fund.symbols().end()), Letters(2, "*"));

    fund.getSymbols(50);
    fund.exchange({"q"});
    fund.reset();
    EXPECT_EQ(fund.length(), 100);
    EXPECT_EQ(fund.symbols().front(), "e");
    EXPECT_EQ(SymbolsCommonFund(config, Letters{"b", "a"}, random).symbols(), (Letters{"b", "a"}));
}

TEST_F(SymbolsCommonFundTest, DrawsUniformlyThenAppendsTheSeeds)
{
    SymbolsCommonFund fund(config, std::nullopt, random);
    random.script({0.0, 0.0, 0.999, 0.4});
    // Both seeds leave the fund before the random draws, so the four draws see 98, 97, 96 and 95
    // tiles: 0.999 * 96 gives 95, the last one, and 0.4 * 95 gives 38.
    const auto rack = fund.getSymbols(6, true, {"a", "t"});
    ASSERT_TRUE(rack);
    // after the seeds: the first tile, the first again, the last blank, then position 38 of 95 (an "n")
    EXPECT_EQ(*rack, (Letters{"e", "e", "*", "n", "a", "t"}));
    EXPECT_EQ(fund.length(), 94);
    EXPECT_EQ(count(fund.symbols(), "a"), 8);
    EXPECT_EQ(count(fund.symbols(), "t"), 5);
    EXPECT_EQ(fund.symbols()[10], "a");  // ten "e" left, then the second "a"

    // a seed the fund lacks is skipped without drawing one tile less
    SymbolsCommonFund small(config, Letters{"a", "b", "c", "d", "e", "f", "g"}, random);
    random.script({0.0});
    // "c" is taken out first and "z" is ignored, so five of the six tiles left are drawn to make
    // six.
    EXPECT_EQ(*small.getSymbols(6, true, {"z", "c"}), (Letters{"a", "b", "d", "e", "f", "c"}));
}

TEST_F(SymbolsCommonFundTest, BlanksBecomeLettersWhenNotAllowed)
{
    SymbolsCommonFund fund(config, Letters{"*", "*", "x"}, random);
    random.script({0.0, 0.0, 0.0, 0.99});
    // Two of the four values pick the blanks and two pick their letters: 0.99 * 26 gives 25.
    EXPECT_EQ(*fund.getSymbols(2, false), (Letters{"q", "m"}));  // positions 0 and 25 of the alphabet
    EXPECT_EQ(fund.symbols(), Letters{"x"});

    SymbolsCommonFund full(config, std::nullopt, utils::Random::shared());
    const auto all = full.getSymbols(100, false);
    EXPECT_EQ(all->size(), 100u);
    EXPECT_EQ(count(*all, "*"), 0);
}

TEST_F(SymbolsCommonFundTest, ShortAndEmptyFunds)
{
    SymbolsCommonFund fund(config, Letters{"a", "b", "c"}, random);
    EXPECT_EQ(fund.getSymbols(4)->size(), 3u);
    EXPECT_EQ(fund.length(), 0);
    EXPECT_FALSE(fund.getSymbols(1));
    EXPECT_EQ(env.countTraces("Warning :: symbols fund is empty"), 1);
    EXPECT_FALSE(fund.exchange({}));
    EXPECT_EQ(fund.serializeToJSON(), "[]");
}

TEST_F(SymbolsCommonFundTest, ExchangeDrawsBeforeTakingBack)
{
    Letters ten = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    SymbolsCommonFund fund(config, ten, random);
    random.script({0.95});
    // 0.95 serves both draws: position 9 of ten is "j", then 8 of nine is "i". "q" and "z" join
    // only afterwards, so an exchange can't hand back the tiles just given in.
    EXPECT_EQ(*fund.exchange({"q", "z"}), (Letters{"j", "i"}));
    EXPECT_EQ(fund.symbols(), (Letters{"a", "b", "c", "d", "e", "f", "g", "h", "q", "z"}));
    EXPECT_EQ(fund.serializeToJSON(), R"(["a","b","c","d","e","f","g","h","q","z"])");

    // Asking for nothing succeeds with an empty list here, whereas on an empty fund it yields no
    // value.
    EXPECT_EQ(*fund.exchange({}), Letters{});
    EXPECT_EQ(fund.length(), 10);

    // more than the fund holds: refused, nothing lost
    SymbolsCommonFund two(config, Letters{"a", "b"}, random);
    EXPECT_FALSE(two.exchange({"x", "y", "z"}));
    EXPECT_EQ(two.symbols(), (Letters{"a", "b"}));
}

}  // namespace
