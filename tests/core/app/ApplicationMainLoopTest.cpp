/*
 * Drives the fixed-step main loop with a hand-set clock and checks how many logic ticks and which
 * render phase each frame gives. A test starts a loop at time 1000, moves the clock, calls
 * onEnterFrame and reads what the recording target was told. The numbers rest on two values: the
 * 33 ms tick length and the loop's next due time, which moves on by 33 for each finished tick.
 * Pausing, the simple mode, a throwing tick and the parameter limits are covered as well.
 */
#include "core/app/ApplicationMainLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using core::app::ApplicationMainLoop;
using core::app::ApplicationMainLoopParameters;
using platform::runtime::ManualClock;

namespace {

struct Recorder : core::app::IMainLoopTarget {
    bool paused = false;
    std::vector<double> updates;
    std::vector<double> renders;
    // Index of the update that throws, counted from 0; at -1 it matches no count, so no update
    // fails.
    int throwAtUpdate = -1;

    bool isGamePaused() const override { return paused; }
    void updateGameObjectsLogic(double dT) override
    {
        // Thrown before the push, so updates holds only the ticks that finished.
        if (int(updates.size()) == throwAtUpdate) throw std::runtime_error("logic failed");
        updates.push_back(dT);
    }
    void renderGameObjects(double phase) override { renders.push_back(phase); }
};

class MainLoopTest : public ::testing::Test {
protected:
    ManualClock clock{1000};
    Recorder game;

    ApplicationMainLoop started(const ApplicationMainLoopParameters& params = ApplicationMainLoopParameters())
    {
        ApplicationMainLoop loop(clock, params);
        loop.start();
        return loop;
    }
};

TEST_F(MainLoopTest, TicksAndPhaseFollowTheLagBehindTheNextTick)
{
    struct Case {
        int diff;
        size_t ticks;
        double phase;
    };
    // With lag = now - nextGameTick, the first tick needs a lag above 0, but further ticks in the
    // same frame also run at a lag of exactly 0. So 33 gives two ticks: 33, then 0, ending at -33.
    // The phase is (lag left + 33) / 33, here 0. For 500, six ticks take off 198 and leave 302,
    // hence 335 / 33.
    const Case cases[] = {{-33, 0, 0},         {-10, 0, 23.0 / 33}, {0, 0, 1},           {1, 1, 1.0 / 33},
                          {32, 1, 32.0 / 33},  {33, 2, 0},          {100, 4, 1.0 / 33},  {165, 6, 0},
                          {197, 6, 32.0 / 33}, {198, 6, 1},         {500, 6, 335.0 / 33}};
    for (const Case& c : cases) {
        clock.set(1000);
        // The fixture's recorder is shared by all the cases, so it is emptied before each one.
        game = Recorder();
        ApplicationMainLoop loop = started();
        clock.set(loop.nextGameTick() + c.diff);
        loop.onEnterFrame(game);
        EXPECT_EQ(game.updates.size(), c.ticks) << "diff " << c.diff;
        EXPECT_EQ(game.updates, std::vector<double>(c.ticks, 33)) << "diff " << c.diff;
        ASSERT_EQ(game.renders.size(), 1u);
        EXPECT_NEAR(game.renders[0], c.phase, 1e-9) << "diff " << c.diff;
    }
}

TEST_F(MainLoopTest, TheFirstTickFallsDueOneStepAfterTheStart)
{
    ApplicationMainLoop loop = started();
    EXPECT_EQ(loop.lastTime(), 1000);
    EXPECT_EQ(loop.nextGameTick(), 1033);
}

TEST_F(MainLoopTest, LagBeyondSixTicksIsCarriedToLaterFrames)
{
    ApplicationMainLoop loop = started();
    clock.advance(33 + 500);
    loop.onEnterFrame(game);
    // 500 - 6 * 33 = 302: the lag that was not worked off is kept, not dropped.
    EXPECT_EQ(clock.now() - loop.nextGameTick(), 302);

    clock.advance(33);
    loop.onEnterFrame(game);  // 335 behind: six more
    EXPECT_EQ(game.updates.size(), 12u);
    EXPECT_NEAR(game.renders.back(), (335.0 - 198 + 33) / 33, 1e-9);

    for (int frame = 0; frame < 3; ++frame) {
        clock.advance(33);
        loop.onEnterFrame(game);
    }
    // 170 behind runs six more and leaves the loop 28 ms ahead; then one tick a frame.
    EXPECT_EQ(game.updates.size(), 20u);
    EXPECT_EQ(clock.now() - loop.nextGameTick(), -28);
}

TEST_F(MainLoopTest, PausedFramesHoldTheClockAndRenderWithPhaseOne)
{
    ApplicationMainLoop loop = started();
    game.paused = true;
    for (int frame = 0; frame < 3; ++frame) {
        clock.advance(250);
        loop.onEnterFrame(game);
    }
    EXPECT_TRUE(game.updates.empty());
    EXPECT_EQ(game.renders, (std::vector<double>{1, 1, 1}));

    game.paused = false;
    clock.advance(10);
    // The paused frames moved the due time up to the present, so only these 10 ms count: one tick
    // runs, the lag becomes -23 and the phase (-23 + 33) / 33.
    loop.onEnterFrame(game);
    EXPECT_EQ(game.updates.size(), 1u);
    EXPECT_NEAR(game.renders.back(), 10.0 / 33, 1e-9);
}

TEST_F(MainLoopTest, SimpleModeMakesOneCallOfEachPerFramePausedOrNot)
{
    ApplicationMainLoop loop = started(ApplicationMainLoopParameters(30, 5, true, 16));
    // In the normal mode this lag would run six ticks; here it gives one update with the
    // configured 16.
    clock.advance(500);
    loop.onEnterFrame(game);
    game.paused = true;
    clock.advance(1);
    loop.onEnterFrame(game);
    EXPECT_EQ(game.updates, (std::vector<double>{16, 16}));
    EXPECT_EQ(game.renders, (std::vector<double>{1, 1}));
}

TEST_F(MainLoopTest, AFailingTickEndsTheFrameWithEarlierTicksCounted)
{
    ApplicationMainLoop loop = started();
    game.throwAtUpdate = 2;
    clock.advance(33 + 100);
    EXPECT_THROW(loop.onEnterFrame(game), std::runtime_error);
    // The lag of 100 is enough for four ticks, but the third throws. The due time moves only for a
    // tick that returned, so it stands two steps on.
    EXPECT_EQ(loop.nextGameTick(), 1033 + 2 * 33);
    EXPECT_TRUE(game.renders.empty());
}

TEST(ApplicationMainLoopParameters, TickLengthIsTruncatedAndOutOfRangeRatesAreRefused)
{
    EXPECT_EQ(ApplicationMainLoopParameters().skipTime(), 33);
    EXPECT_EQ(ApplicationMainLoopParameters().maxFrameSkip(), 5);
    EXPECT_FALSE(ApplicationMainLoopParameters().useSimpleGameLoop());
    EXPECT_EQ(ApplicationMainLoopParameters().dtForSimpleGameLoopMode(), 16);
    EXPECT_EQ(ApplicationMainLoopParameters(60).skipTime(), 16);
    EXPECT_EQ(ApplicationMainLoopParameters(7).skipTime(), 142);
    // 1000 is the highest rate accepted; at 1001 the whole-number division 1000 / rate would give
    // a tick of 0 ms.
    EXPECT_EQ(ApplicationMainLoopParameters(1000).skipTime(), 1);
    for (int bad : {0, -5, 1001}) EXPECT_THROW(ApplicationMainLoopParameters{bad}, std::invalid_argument) << bad;
}

}  // namespace
