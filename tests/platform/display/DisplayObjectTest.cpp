/*
 * Checks the geometry, the tree and the hit testing of display objects. An object's matrix is
 * composed from pivot, scale, skew, rotation and position, and the tests compare points and boxes
 * with values worked out by hand. Containers keep their children in drawing order, tell them of
 * being added and removed, and answer hit tests from the front to the back. Children are held by
 * shared pointers, while parents, hits and lookups come back as plain pointers.
 */
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform::display;
using platform::events::Event;

namespace {

// The tolerance absorbs the rounding that sines and cosines bring in.
void expectRect(const platform::base::Rectangle& actual, const platform::base::Rectangle& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

void expectPoint(const platform::base::Point& actual, const platform::base::Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(DisplayObject, TransformAppliesPivotScaleRotationThenPosition)
{
    auto root = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(10, 20);
    root->addChild(quad);
    quad->setPivotX(5);
    quad->setScale(2);
    quad->setRotation(std::numbers::pi / 2);
    quad->setPosition(100, 50);

    expectPoint(quad->localToGlobal({5, 0}), {100, 50});  // the pivot lands on the position
    // Step by step: less the pivot (0, 10), scaled (0, 20), turned (-20, 0), moved (80, 50).
    expectPoint(quad->localToGlobal({5, 10}), {80, 50});  // +y turns into -x after a quarter turn
    expectPoint(quad->globalToLocal({80, 50}), {5, 10});
    // Less the pivot and scaled, the quad spans x -10..10 and y 0..40. The turn makes that x
    // -40..0 and y -10..10, and the position moves it to x 60..100, y 40..60.
    expectRect(quad->bounds(), {60, 40, 40, 20});
    // Width is that of the turned box: 40 comes from the quad's height of 20, doubled.
    EXPECT_NEAR(quad->width(), 40, 1e-9);
}

TEST(DisplayObject, SkewTurnsEachAxisOnItsOwnBetweenScaleAndRotation)
{
    // A 0.5 rad skewX leans the left edge of a 100 x 50 quad: its bottom-left corner moves left.
    auto root = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(100, 50);
    root->addChild(quad);
    quad->setSkewX(0.5);
    // About (-23.97, 43.88): the edge keeps its length of 50 and only swings.
    expectPoint(quad->localToGlobal({0, 50}), {-50 * std::sin(0.5), 50 * std::cos(0.5)});
    // A point on the x axis is not touched by skewX.
    expectPoint(quad->localToGlobal({100, 0}), {100, 0});
    quad->setSkewY(0.25);  // skewY turns the top edge down
    expectPoint(quad->localToGlobal({100, 0}), {100 * std::cos(0.25), 100 * std::sin(0.25)});

    // Order: pivot, scale, skew, rotation, position; a non-uniform scale tells scale and skew apart.
    quad->setPivotX(5);
    quad->setScaleX(2);
    quad->setScaleY(3);
    quad->setSkewX(0.4);
    quad->setSkewY(0.3);
    quad->setRotation(std::numbers::pi / 2);
    quad->setPosition(10, 20);
    // The point (6, 1) less the pivot is (1, 1), and scaled (2, 3). Skewing sends the 2 along the
    // x axis turned by 0.3 and the 3 along the y axis turned by 0.4; the sums are these two
    // numbers.
    const double skewedX = 2 * std::cos(0.3) - 3 * std::sin(0.4), skewedY = 2 * std::sin(0.3) + 3 * std::cos(0.4);
    const platform::base::Point global{10 - skewedY, 20 + skewedX};  // a quarter turn takes (x, y) to (-y, x)
    expectPoint(quad->localToGlobal({6, 1}), global);
    expectPoint(quad->globalToLocal(global), {6, 1});
}

TEST(DisplayObject, SkewedBoundsAndHitTestFollowTheParallelogram)
{
    auto stage = std::make_shared<Stage>(400, 400);
    auto quad = std::make_shared<Quad>(100, 50);
    quad->setSkewX(0.5);
    quad->setPosition(100, 100);
    stage->addChild(quad);
    const double lean = 50 * std::sin(0.5), drop = 50 * std::cos(0.5);
    // The bottom edge moves left by lean, about 24, while the top edge still ends at x 200, so the
    // box grows to 100 + lean.
    expectRect(quad->bounds(), {100 - lean, 100, 100 + lean, drop});

    // Near the bottom the quad lies lean pixels to the left of where it would stand unskewed.
    const double bottom = 100 + drop - 1;
    // One pixel above the bottom the left edge is at about 76.6 and the point at about 78, just
    // inside.
    EXPECT_EQ(stage->hitTest({100 - lean + 2, bottom}, true), quad.get());
    // Inside the bounding box, but the right edge has moved to about 176.6 at this height. A test
    // against the box alone would wrongly hit the quad.
    EXPECT_EQ(stage->hitTest({199, bottom}, true), stage.get());
    EXPECT_EQ(stage->hitTest({100 - lean + 2, 101}, true), stage.get());
    EXPECT_EQ(stage->hitTest({199, 101}, true), quad.get());
}

TEST(DisplayObject, ASetMatrixComesApartIntoRotationOrSkewsAndReadsBack)
{
    // The first five numbers build the source object; the want values are what a second object
    // must report after taking over its matrix.
    struct Case {
        const char* name;
        double scaleX, scaleY, rotation, skewX, skewY;
        double wantRotation, wantSkewX, wantSkewY;
    };
    // A matrix does not keep rotation and skew apart, only their sums: a turn of 0.3 with skews
    // 0.5 and 0 comes back as skews 0.8 and 0.3. Equal angles are reported as a rotation, unequal
    // ones as skews with rotation 0. A mirrored x axis comes back as a half turn of skewY, with a
    // positive scale.
    const Case cases[] = {
        {"turned and scaled", 2, 3, 0.7, 0, 0, 0.7, 0, 0},
        {"skews alike are a rotation", 1, 1, 0, 0.6, 0.6, 0.6, 0, 0},
        {"skewed", 1.5, 0.5, 0, 0.5, -0.2, 0, 0.5, -0.2},
        {"skewed and turned", 1, 2, 0.3, 0.5, 0, 0, 0.8, 0.3},
        {"mirrored", -1, 1, 0, 0, 0, 0, 0, std::numbers::pi},
        {"mirrored twice is a half turn", -1, -1, 0, 0, 0, std::numbers::pi, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = std::make_shared<Quad>(10, 10);
        source->setPivotX(4);
        source->setScaleX(c.scaleX);
        source->setScaleY(c.scaleY);
        source->setRotation(c.rotation);
        source->setSkewX(c.skewX);
        source->setSkewY(c.skewY);
        source->setPosition(7, -3);
        const platform::base::Matrix m = source->transformationMatrix();

        auto target = std::make_shared<Quad>(10, 10);
        // A leftover that taking over the matrix must clear: the source's pivot is already part of
        // the translation, and a second one would shift the object.
        target->setPivotY(9);
        target->setTransformationMatrix(m);
        // Compared exactly: the matrix is to read back as it was given, not as recomposed from
        // rounded parts.
        EXPECT_EQ(target->transformationMatrix(), m);
        EXPECT_NEAR(target->rotation(), c.wantRotation, 1e-9);
        EXPECT_NEAR(target->skewX(), c.wantSkewX, 1e-9);
        EXPECT_NEAR(target->skewY(), c.wantSkewY, 1e-9);
        // Signs have moved into the angles, so the scales come back positive.
        EXPECT_NEAR(target->scaleX(), std::abs(c.scaleX), 1e-9);
        EXPECT_NEAR(target->scaleY(), std::abs(c.scaleY), 1e-9);
        EXPECT_EQ(target->pivotY(), 0);

        target->setX(target->x());  // built again from the parts
        const platform::base::Matrix rebuilt = target->transformationMatrix();
        for (auto [got, want] : {std::pair{rebuilt.a, m.a},
                                 {rebuilt.b, m.b},
                                 {rebuilt.c, m.c},
                                 {rebuilt.d, m.d},
                                 {rebuilt.tx, m.tx},
                                 {rebuilt.ty, m.ty}})
            EXPECT_NEAR(got, want, 1e-9);
    }
}

TEST(DisplayObject, BoundsInAnotherBranchGoThroughTheCommonAncestor)
{
    auto root = std::make_shared<Sprite>();
    auto left = std::make_shared<Sprite>();
    auto right = std::make_shared<Sprite>();
    left->setPosition(10, 10);
    right->setPosition(50, 0);
    right->setScale(2);
    root->addChild(left);
    root->addChild(right);
    auto quad = std::make_shared<Quad>(4, 4);
    left->addChild(quad);

    // The quad is at (10, 10) in the root. Seen from right, that is (10 - 50) / 2 = -20 and 10 / 2
    // = 5, with the size halved to 2.
    expectRect(quad->getBounds(right.get()), {-20, 5, 2, 2});
    // Null asks for the space of the topmost object, here the root.
    expectRect(quad->getBounds(nullptr), {10, 10, 4, 4});
    expectRect(quad->getBounds(quad.get()), {0, 0, 4, 4});
}

TEST(DisplayObject, SizeSettersScaleAndNegativeSizesMirror)
{
    auto quad = std::make_shared<Quad>(10, 20);
    quad->setWidth(30);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 3);
    quad->setWidth(30);  // no drift on a repeated set
    EXPECT_DOUBLE_EQ(quad->scaleX(), 3);
    // The sign goes into the scale, -10 / 20 = -0.5, while the height reads back as positive. The
    // quad now reaches upwards from its position.
    quad->setHeight(-10);
    EXPECT_DOUBLE_EQ(quad->scaleY(), -0.5);
    EXPECT_DOUBLE_EQ(quad->height(), 10);
    expectRect(quad->bounds(), {0, -10, 30, 10});

    auto empty = std::make_shared<Sprite>();
    empty->setScale(0.5);
    empty->setWidth(50);  // nothing to scale: the scale stays
    empty->setHeight(50);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(empty->scaleY(), 0.5);
}

TEST(DisplayObjectContainer, BoundsAreTheUnionOfTheChildrenOrZeroWhenEmpty)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->setPosition(100, 100);
    // Even the position of an empty container does not show in its bounds.
    expectRect(sprite->bounds(), {0, 0, 0, 0});

    auto a = std::make_shared<Quad>(10, 10);
    a->setPosition(-5, 0);
    auto b = std::make_shared<Quad>(10, 10);
    b->setPosition(20, 30);
    sprite->addChild(a);
    sprite->addChild(b);
    // One child covers x -5..5 and y 0..10, the other x 20..30 and y 30..40; together that is x
    // -5..30 and y 0..40.
    expectRect(sprite->getBounds(sprite.get()), {-5, 0, 35, 40});
    EXPECT_DOUBLE_EQ(sprite->width(), 35);
}

TEST(DisplayObjectContainer, ChildOrderAndReAdding)
{
    auto sprite = std::make_shared<Sprite>();
    auto a = std::make_shared<Quad>(1, 1), b = std::make_shared<Quad>(1, 1), c = std::make_shared<Quad>(1, 1);
    sprite->addChild(a);
    sprite->addChild(b);
    sprite->addChildAt(c, 0);
    EXPECT_EQ(sprite->getChildAt(0), c.get());
    // Inserting at 0 pushed the others up, so the order is c, a, b.
    EXPECT_EQ(sprite->getChildIndex(b.get()), 2);

    int added = 0;
    c->addEventListener(Event::ADDED, [&](Event&) { ++added; });
    sprite->addChild(c);  // moves it on top without a second "added"
    EXPECT_EQ(sprite->getChildIndex(c.get()), 2);
    EXPECT_EQ(sprite->numChildren(), 3);
    EXPECT_EQ(added, 0);

    auto other = std::make_shared<Sprite>();
    other->addChild(a);  // taken from its old parent
    EXPECT_EQ(sprite->numChildren(), 2);
    EXPECT_EQ(a->parent(), other.get());

    EXPECT_THROW(sprite->getChildAt(5), std::out_of_range);
    EXPECT_THROW(sprite->addChildAt(std::make_shared<Quad>(1, 1), 9), std::out_of_range);
    // Its parent is now the other sprite. Removing an object that is not a child gives null and
    // does not throw.
    EXPECT_EQ(sprite->removeChild(a.get()), nullptr);
    other->addChild(sprite);
    // Its new parent would become its child, closing a loop in the tree.
    EXPECT_THROW(sprite->addChild(other), std::invalid_argument);
    EXPECT_THROW(sprite->addChild(sprite), std::invalid_argument);
    // The search covers the whole subtree: b is a child of a child here.
    EXPECT_TRUE(other->contains(b.get()));
    EXPECT_FALSE(sprite->contains(a.get()));
}

TEST(DisplayObjectContainer, StageEventsReachTheWholeSubtree)
{
    auto stage = std::make_shared<Stage>(100, 100);
    auto branch = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Quad>(1, 1);
    // Joined before the listeners exist, so this adding does not show in the log.
    branch->addChild(leaf);

    std::vector<std::string> log;
    auto record = [&](const std::string& who) {
        // The name is copied into the listener, as the argument does not outlive the call; the log
        // is shared by reference.
        return [&log, who](Event& e) { log.push_back(who + ":" + e.type()); };
    };
    for (const auto& type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
        branch->addEventListener(type, record("branch"));
        leaf->addEventListener(type, record("leaf"));
    }

    stage->addChild(branch);
    // Only the object that was added hears "added", while "addedToStage" goes down through its
    // subtree, parent first.
    EXPECT_EQ(log, (std::vector<std::string>{"branch:added", "branch:addedToStage", "leaf:addedToStage"}));
    EXPECT_EQ(leaf->stage(), stage.get());

    log.clear();
    branch->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"branch:removed", "branch:removedFromStage", "leaf:removedFromStage"}));
    // The leaf still hangs on its branch; it lost the stage because the branch did.
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(branch->parent(), nullptr);
}

TEST(DisplayObjectContainer, RemovingWithDisposeDropsListenersOfTheSubtree)
{
    auto root = std::make_shared<Sprite>();
    auto branch = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Quad>(1, 1);
    branch->addChild(leaf);
    root->addChild(branch);
    leaf->addEventListener("custom", [](Event&) {});

    // A listener that removes its own object while it is being told.
    branch->addEventListener(Event::REMOVED, [&](Event&) { branch->removeFromParent(); });
    // The listener above captures the shared pointer by reference, so it does not keep the branch
    // alive. After the reset below, the watch expires only if the container has let go as well,
    // despite the nested removal.
    std::weak_ptr<Sprite> watch = branch;
    root->removeChildAt(0, true);
    branch.reset();
    EXPECT_TRUE(watch.expired());
    // The leaf survives through the local pointer, so its missing listener shows that disposing
    // reached the children.
    EXPECT_FALSE(leaf->hasEventListener("custom"));
    EXPECT_EQ(root->numChildren(), 0);
}

TEST(HitTest, FrontToBackHonouringVisibleAndTouchableButNotAlpha)
{
    auto stage = std::make_shared<Stage>(100, 100);
    auto back = std::make_shared<Quad>(50, 50);
    auto front = std::make_shared<Quad>(50, 50);
    front->setPosition(25, 25);
    stage->addChild(back);
    stage->addChild(front);

    // The quads overlap in x and y 25..50; the one added last is in front.
    EXPECT_EQ(stage->hitTest({30, 30}, true), front.get());
    EXPECT_EQ(stage->hitTest({10, 10}, true), back.get());
    EXPECT_EQ(stage->hitTest({90, 10}, true), stage.get());  // empty stage area
    EXPECT_EQ(stage->hitTest({150, 10}, true), nullptr);     // off the stage

    // Full transparency does not stop an object from being hit; only the flags below do.
    front->setAlpha(0);
    EXPECT_EQ(stage->hitTest({30, 30}, true), front.get());
    front->setTouchable(false);
    EXPECT_EQ(stage->hitTest({30, 30}, true), back.get());
    EXPECT_EQ(stage->hitTest({30, 30}, false), front.get());  // only touch tests skip it
    front->setTouchable(true);
    front->setVisible(false);
    EXPECT_EQ(stage->hitTest({30, 30}, true), back.get());

    auto group = std::make_shared<Sprite>();
    group->addChild(std::make_shared<Quad>(100, 100));
    // The child is touchable and covers everything in front, yet the parent's flag shuts out the
    // whole group.
    group->setTouchable(false);
    stage->addChild(group);
    EXPECT_EQ(stage->hitTest({10, 10}, true), back.get());

    // Squashed flat on top (a tile about to pop in): it covers nothing, not the whole stage.
    for (auto [sx, sy] : {std::pair{0.0, 0.0}, std::pair{0.0, 1.0}, std::pair{1.0, 0.0}}) {
        // A scale of zero has no inverse, so a point cannot be mapped back into the quad; this
        // must count as a miss, with either axis flat or both.
        auto flat = std::make_shared<Quad>(100, 100);
        flat->setScaleX(sx);
        flat->setScaleY(sy);
        stage->addChild(flat);
        EXPECT_EQ(stage->hitTest({10, 10}, true), back.get()) << sx << " x " << sy;
        // Only the stage lies under this point, as the front quad is still invisible.
        EXPECT_EQ(stage->hitTest({90, 90}, true), stage.get()) << sx << " x " << sy;
        flat->removeFromParent();
    }
}

TEST(DisplayObject, AlignPivotCentresOnTheBounds)
{
    auto quad = std::make_shared<Quad>(10, 20);
    // Without arguments the pivot goes to the centre, half of 10 and half of 20.
    quad->alignPivot();
    EXPECT_DOUBLE_EQ(quad->pivotX(), 5);
    EXPECT_DOUBLE_EQ(quad->pivotY(), 10);
    quad->alignPivot("right", "top");
    EXPECT_DOUBLE_EQ(quad->pivotX(), 10);
    EXPECT_DOUBLE_EQ(quad->pivotY(), 0);
}

}  // namespace
