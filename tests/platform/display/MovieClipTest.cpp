/*
 * Steps a three-frame clip through time, by hand or through a Juggler, and checks which frame
 * shows and when COMPLETE is sent. Time is given in fractions of a second against a rate of 30
 * frames per second. A looping clip wraps and completes on each pass in these tests, while one
 * that does not loop halts on its last frame and completes once.
 */
#include "platform/display/MovieClip.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"

#include <gtest/gtest.h>

using namespace platform;
using display::MovieClip;

namespace {

class MovieClipTest : public ::testing::Test {
protected:
    // The context is built from this target's renderer, so the target must be declared first; it
    // is then also destroyed last.
    std::unique_ptr<render::RenderTarget> target = render::RenderTarget::headless(8, 8);
    textures::GpuContext context{target->renderer()};
    MovieClip::Frames frames{textures::Texture::fromColor(4, 4, 0xFFFF0000),
                             textures::Texture::fromColor(4, 4, 0xFF00FF00),
                             textures::Texture::fromColor(4, 4, 0xFF0000FF)};
};

TEST_F(MovieClipTest, ShowsFramesAtItsRateAndCompletesEachTimeItPassesTheEnd)
{
    auto clip = std::make_shared<MovieClip>(frames, 30);
    int completions = 0;
    clip->addEventListener(events::Event::COMPLETE, [&](events::Event&) { ++completions; });

    struct Step {
        double seconds;
        int frame;
        int completions;
    };
    // Counted in frames, the running time is 0.5, 1.5, 2.5, 3.25 and 6.25. The clip wraps at 3 and
    // at 6, which gives frame 0 with one and then two completions.
    for (const Step& s : {Step{0.5 / 30, 0, 0}, Step{1.0 / 30, 1, 0}, Step{1.0 / 30, 2, 0}, Step{0.75 / 30, 0, 1},
                          Step{3.0 / 30, 0, 2}}) {
        clip->advanceTime(s.seconds);
        EXPECT_EQ(clip->currentFrame(), s.frame) << s.seconds * 30;
        EXPECT_EQ(clip->texture(), frames[s.frame]);
        EXPECT_EQ(completions, s.completions);
    }
    EXPECT_FALSE(clip->isComplete());
}

TEST_F(MovieClipTest, AClipThatDoesNotLoopStopsOnItsLastFrame)
{
    auto clip = std::make_shared<MovieClip>(frames, 30);
    clip->setLoop(false);
    int completions = 0;
    clip->addEventListener(events::Event::COMPLETE, [&](events::Event&) { ++completions; });
    // Ten seconds would be 300 frames, yet the clip halts on index 2, and the further second does
    // not complete it again.
    clip->advanceTime(10);
    clip->advanceTime(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_EQ(completions, 1);

    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->advanceTime(1);  // stopped clips stay put
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->play();
    clip->advanceTime(1.0 / 30);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, ACompletionListenerMayDropTheClip)
{
    auto parent = std::make_shared<display::Sprite>();
    std::weak_ptr<MovieClip> watch;
    {
        auto clip = std::make_shared<MovieClip>(frames, 30);
        parent->addChild(clip);
        watch = clip;
        clip->addEventListener(events::Event::COMPLETE, [&](events::Event&) { watch.lock()->removeFromParent(true); });
    }
    // The parent holds the only lasting reference, and the listener makes it let go during this
    // call. The temporary from lock() keeps the clip alive until the statement ends.
    watch.lock()->advanceTime(1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(MovieClipTest, AJugglerDrivesItAndLetsGoOnceAClipThatDoesNotLoopEnds)
{
    animation::Juggler juggler;
    auto looping = std::make_shared<MovieClip>(frames, 30);
    auto once = std::make_shared<MovieClip>(frames, 30);
    once->setLoop(false);
    juggler.add(looping);
    juggler.add(once);
    juggler.advanceTime(1.0 / 30);
    EXPECT_EQ(once->currentFrame(), 1);
    // Thirty more frames take both clips past their end, but only the one that does not loop
    // leaves the juggler.
    juggler.advanceTime(1);
    EXPECT_FALSE(juggler.contains(once.get()));
    EXPECT_TRUE(juggler.contains(looping.get()));
}

TEST_F(MovieClipTest, RefusesAnEmptyListOrABadRate)
{
    EXPECT_THROW(MovieClip({}, 30), std::invalid_argument);
    EXPECT_THROW(MovieClip(frames, 0), std::invalid_argument);
}

}  // namespace
