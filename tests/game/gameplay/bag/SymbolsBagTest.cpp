/*
 * Checks that the bag passes its calls on to the view, which writes each one down as a line of
 * text. The expected lists therefore fix both the order of the calls and the form in which their
 * arguments arrive.
 */
#include "game/gameplay/bag/SymbolsBag.h"

#include "support/game/RecordingSymbolsBagView.h"

#include <gtest/gtest.h>

using game::gameplay::bag::SymbolsBag;
using support::game::RecordingSymbolsBagView;
using Letters = std::vector<std::string>;

TEST(SymbolsBagTest, HandsEveryCallToTheView)
{
    auto view = std::make_shared<RecordingSymbolsBagView>(Letters{"a", "b"});
    SymbolsBag bag(view);
    EXPECT_EQ(bag.maxLength(), 6);
    EXPECT_EQ(bag.view(), view);

    // A missing list leaves no call behind, while a list arrives as one addNewSymbol for each
    // letter. Letters driven from the board take that same path.
    bag.addNewSymbols(std::nullopt);
    bag.addNewSymbols(Letters{"c", "d"});
    bag.driveSymbolsFromBoardToBag(Letters{"e"});
    bag.pickUpSymbol(7);
    bag.forceCreateDraggedSymbol(10, 20, "x");
    bag.forceApplyDraggedSymbol(30, 40, nullptr);
    bag.driveHomeDraggedSymbol();
    bag.driveHomeTappedSymbol();
    bag.startExchange();
    bag.submitExchange(std::nullopt);
    bag.submitExchange(Letters{"q"});
    bag.setValueToTileWithId("k", 3);
    bag.submitValuesForBlankTiles();
    // Read before the reset. The recording view only notes the exchange, so "q" is not among the
    // letters.
    EXPECT_EQ(bag.symbols(), (Letters{"a", "b", "c", "d", "e"}));
    bag.reset();
    bag.destroy();
    EXPECT_EQ(view->calls, (Letters{"addNewSymbol c", "addNewSymbol d", "addNewSymbol e", "pickUpSymbol 7",
                                    "forceCreateDraggedSymbol 10,20 x", "forceApplyDraggedSymbol 30,40",
                                    "driveHomeDraggedSymbol animated", "driveHomeTappedSymbol", "startExchange",
                                    "submitExchange null", "submitExchange q", "setValueToTileWithId k 3",
                                    "submitValuesForBlankTiles", "reset", "destroy"}));
    // destroy() drops the bag's reference; the test's own pointer keeps the view and its record
    // readable.
    EXPECT_EQ(bag.view(), nullptr);
}

TEST(SymbolsBagTest, DrivenLettersFlyFromTheirPointOrTheLastOneGiven)
{
    auto view = std::make_shared<RecordingSymbolsBagView>();
    SymbolsBag bag(view);
    bag.addAndDriveNewSymbols({"a"}, {});
    // Three letters share two points, so "d" reuses the second point, (150, 100); with no points
    // at all, "a" above starts from 0,0.
    bag.addAndDriveNewSymbols({"b", "c", "d"}, {{50, 100}, {150, 100}});
    EXPECT_EQ(view->calls, (Letters{"addAndDriveNewSymbol a 0,0", "addAndDriveNewSymbol b 50,100",
                                    "addAndDriveNewSymbol c 150,100", "addAndDriveNewSymbol d 150,100"}));
}
