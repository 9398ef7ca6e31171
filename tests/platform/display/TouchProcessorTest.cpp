/*
 * Feeds raw touches to a TouchProcessor and checks which display objects hear about them, in which
 * phase and in what order. A hover goes to whatever lies under the pointer, while a press ties its
 * touch to the object it began on until the end phase. Listeners on the quads write to a shared
 * log, and a listener on the stage shows that events also travel up to the ancestors.
 */
#include "platform/display/TouchProcessor.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <gtest/gtest.h>

using namespace platform::display;

namespace {

const char* phaseName(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::Hover: return "hover";
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    }
    // Reached only by a value outside the enumeration, since the cases above return.
    return "?";
}

// Two quads side by side on a 200x100 stage; every touch event is logged as
// "<listener>:<phase of its touch or 'none'>".
class TouchProcessorTest : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
    std::shared_ptr<Quad> left = std::make_shared<Quad>(50, 50);
    std::shared_ptr<Quad> right = std::make_shared<Quad>(50, 50);
    // Works on the stage by reference, so it is declared after the stage and goes first when the
    // fixture is torn down.
    TouchProcessor touches{*stage};
    std::vector<std::string> log;

    void SetUp() override
    {
        // Left now covers x from 0 to 50 and right from 100 to 150, both 50 high, with bare stage
        // between and below them.
        right->setX(100);
        stage->addChild(left);
        stage->addChild(right);
        listen(left.get(), "left");
        listen(right.get(), "right");
    }

    void listen(DisplayObject* object, const std::string& name)
    {
        object->addEventListener(TouchEvent::TOUCH, [this, object, name](platform::events::Event& e) {
            // The lookup is limited to this object, so it gives null when the event carries no
            // touch on it. That is how a quad learns that the pointer has left.
            const Touch* touch = static_cast<TouchEvent&>(e).getTouch(object);
            log.push_back(name + ":" + (touch ? phaseName(touch->phase()) : "none"));
        });
    }
};

TEST_F(TouchProcessorTest, MovesAndTheEndGoToTheObjectTheTouchBeganOn)
{
    touches.process(0, TouchPhase::Began, 10, 10);
    touches.process(0, TouchPhase::Moved, 120, 10);  // now over the right quad
    touches.process(0, TouchPhase::Moved, 190, 90);  // over empty stage
    touches.process(0, TouchPhase::Ended, 120, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"left:began", "left:moved", "left:moved", "left:ended"}));
    EXPECT_TRUE(touches.currentTouches().empty());
}

TEST_F(TouchProcessorTest, LeavingAHoveredObjectTellsItBeforeTheNewTarget)
{
    touches.process(0, TouchPhase::Hover, 10, 10);
    touches.process(0, TouchPhase::Hover, 20, 10);
    // One call produces two events: left is told first, with no touch of its own, and then right
    // gets the hover.
    touches.process(0, TouchPhase::Hover, 110, 10);
    // Right ends at y = 50, so y = 80 lies below it. It hears that the pointer left, and nothing
    // logs for the stage.
    touches.process(0, TouchPhase::Hover, 150, 80);  // the stage itself
    EXPECT_EQ(log, (std::vector<std::string>{"left:hover", "left:hover", "left:none", "right:hover", "right:none"}));
}

TEST_F(TouchProcessorTest, TheFrontmostTouchableObjectIsHit)
{
    auto cover = std::make_shared<Quad>(30, 30);
    cover->setPosition(5, 5);
    // Added last, so it lies in front of the left quad where the two overlap, from 5 to 35 on both
    // axes.
    stage->addChild(cover);
    listen(cover.get(), "cover");
    touches.process(0, TouchPhase::Began, 10, 10);
    touches.process(0, TouchPhase::Ended, 10, 10);
    touches.process(0, TouchPhase::Began, 40, 40);  // outside the cover, still on the left quad
    EXPECT_EQ(log, (std::vector<std::string>{"cover:began", "cover:ended", "left:began"}));

    // An untouchable subtree is looked through, whatever its children say.
    log.clear();
    auto group = std::make_shared<Sprite>();
    auto inner = std::make_shared<Quad>(200, 100);
    group->addChild(inner);
    // The flag is set on the group alone; inner keeps its own setting and covers the whole stage,
    // so without the flag's effect on children it would take the next press.
    group->setTouchable(false);
    stage->addChild(group);
    listen(inner.get(), "inner");
    // This touch began on left before the group was added, so its end still goes there.
    touches.process(0, TouchPhase::Ended, 40, 40);
    touches.process(0, TouchPhase::Began, 110, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"left:ended", "right:began"}));
}

TEST_F(TouchProcessorTest, AStageListenerSeesEveryTouchEvenAfterItsTargetLeft)
{
    std::vector<std::string> seen;
    stage->addEventListener(TouchEvent::TOUCH, [&](platform::events::Event& e) {
        const Touch* touch = static_cast<TouchEvent&>(e).getTouch(stage.get());
        seen.push_back(touch ? phaseName(touch->phase()) : "none");
    });
    touches.process(0, TouchPhase::Began, 10, 10);
    // Takes the target off the stage in the middle of its touch. The end must still reach both the
    // quad and the stage, so the path cannot be looked up afresh from the quad's present parent.
    left->removeFromParent();
    touches.process(0, TouchPhase::Ended, 10, 10);
    touches.process(0, TouchPhase::Hover, 150, 80);
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended", "hover"}));
    EXPECT_EQ(log, (std::vector<std::string>{"left:began", "left:ended"}));
}

TEST_F(TouchProcessorTest, TouchesReportLocationsAndInteraction)
{
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(100, 0);
    // With the holder at x = 100 and scaled by 2, the press at (110, 4) becomes (10 / 2, 4 / 2) =
    // (5, 2) inside small.
    holder->setScale(2);
    stage->addChild(holder);
    auto small = std::make_shared<Quad>(10, 10);
    holder->addChild(small);

    bool interacted = false;
    platform::base::Point local;
    small->addEventListener(TouchEvent::TOUCH, [&](platform::events::Event& e) {
        auto& event = static_cast<TouchEvent&>(e);
        // The touch is on small, and asking about its parent must give true as well.
        interacted = event.interactsWith(holder.get());
        // The result is used without a null check, which holds only for an event with a touch in
        // the Began phase. This listener is therefore removed before the touch ends.
        local = event.getTouch(small.get(), TouchPhase::Began)->getLocation(small.get());
    });
    touches.process(0, TouchPhase::Began, 110, 4);
    EXPECT_TRUE(interacted);
    EXPECT_DOUBLE_EQ(local.x, 5);
    EXPECT_DOUBLE_EQ(local.y, 2);

    // An ended touch no longer interacts, and moves of an unknown touch are ignored.
    small->removeEventListeners();
    small->addEventListener(TouchEvent::TOUCH, [&](platform::events::Event& e) {
        interacted = static_cast<TouchEvent&>(e).interactsWith(small.get());
    });
    touches.process(0, TouchPhase::Ended, 110, 4);
    EXPECT_FALSE(interacted);
    // No touch with id 3 ever began, so there is nothing to move and none may be created.
    touches.process(3, TouchPhase::Moved, 110, 4);
    EXPECT_TRUE(touches.currentTouches().empty());
}

TEST_F(TouchProcessorTest, OtherTouchesTurnStationaryWhenOneChanges)
{
    touches.process(0, TouchPhase::Began, 10, 10);
    touches.process(1, TouchPhase::Began, 110, 10);
    ASSERT_EQ(touches.currentTouches().size(), 2u);
    // The first touch did not change when the second one began, so it is kept in the list as
    // stationary.
    EXPECT_EQ(touches.currentTouches()[0].phase(), TouchPhase::Stationary);
    EXPECT_EQ(log.back(), "right:began");
}

}  // namespace
