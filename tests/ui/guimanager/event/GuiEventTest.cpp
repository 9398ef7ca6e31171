#include "ui/guimanager/event/GuiEvent.h"

#include "game/gameplay/event/DialogPanelType.h"
#include "setting/EventBusConstants.h"
#include "support/game/GameplayPosition.h"
#include "support/game/GameplayWorld.h"

#include <gtest/gtest.h>

using game::gameplay::event::DialogPanelType;
using setting::EventBusConstants;
using support::game::GameplayPosition;
using support::game::GameplayWorld;
using ui::guimanager::event::DialogClosedData;
using ui::guimanager::event::GuiEvent;

// The message dialog answers in the screens' vocabulary; the controller must hear Yes as Yes,
// and only on the gui topic.
TEST(GuiEventTest, TheDialogsAnswerReachesTheControllerOnlyOnTheGuiTopic)
{
    const struct {
        const char* name;
        bool positive;
        std::string topic;
        bool passes;
    } cases[] = {
        {"yes on the gui topic", true, EventBusConstants::TOPIC_GUI, true},
        {"no on the gui topic", false, EventBusConstants::TOPIC_GUI, false},
        {"yes on another topic", true, EventBusConstants::TOPIC_GAMEPLAY, false},
    };
    for (const auto& c : cases) {
        GameplayPosition position;
        position.userBag = {"c", "a", "t", "d", "o", "g"};
        position.board.push_back({6, 5, "at", ""});
        GameplayWorld world(7, {"at", "cat"}, {"zz"});
        world.store(position.text());
        world.start();
        world.controller->initialize();
        world.controller->submitWord();
        ASSERT_EQ(world.messages.back().dialogType, DialogPanelType::YES_NO_BUTTONS) << c.name;

        world.bus->dispatchBusEventWith(GuiEvent::GUI_DIALOG_CLOSED, DialogClosedData{c.positive}, c.topic);
        world.advance(5000);
        // The opponent cannot move either, so a pass ends the game.
        EXPECT_EQ(world.ends.size(), c.passes ? 1u : 0u) << c.name;
    }
}
