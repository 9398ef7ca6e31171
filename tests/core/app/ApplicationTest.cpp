/*
 * Checks the start-up shell: how the base folder is derived, when a start is refused, how failures
 * are reported, and when the starter begins. The application keeps its view, failure state and
 * failure handler in static members, so what one test leaves there is visible to the next. The
 * tests that provoke errors therefore hold a ShellReports object, which hooks both report channels
 * and restores them at the end. The background tile count is tested here as pure arithmetic.
 */
#include "core/app/Application.h"
#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationView.h"
#include "core/app/ApplicationStarter.h"
#include "core/app/TileCover.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"

#include <gtest/gtest.h>

using core::app::Application;
using core::common::logger::ErrorLog;

namespace {

// Records the shell's reports and failures while it lives.
class ShellReports {
public:
    ShellReports()
    {
        // Only the first failure is passed on until a reset, so one left from earlier would hide
        // the failures of this test.
        Application::resetStartupFailure();
        Application::setStartupFailureHandler([this](const std::string& phase, const std::string& message) {
            failures.push_back(phase + ": " + message);
        });
        ErrorLog::callback = [this](const std::string& report) { errorLog.push_back(report); };
    }
    ~ShellReports()
    {
        // Both callbacks hold a pointer to this object, so they must be gone before it is.
        Application::setStartupFailureHandler(nullptr);
        Application::resetStartupFailure();
        ErrorLog::callback = nullptr;
    }

    std::vector<std::string> failures;
    std::vector<std::string> errorLog;
};

// Looks for the text anywhere inside a report, so whatever else the report carries does not
// matter.
bool reported(const std::vector<std::string>& reports, const std::string& text)
{
    return std::any_of(reports.begin(), reports.end(),
                       [&](const std::string& report) { return report.find(text) != std::string::npos; });
}

// A starter whose application only records that it was asked to start.
class CountingStarter : public core::app::ApplicationStarter {
public:
    int started = 0;

protected:
    void initialize() override { ++started; }
};

}  // namespace

TEST(ApplicationTest, TheBaseLocationIsCutAfterItsLastSlashAndOnlyAFileUrlIsDecoded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/games/tavvix", "/opt/games/"},
        {"/opt/a%25b/tavvix", "/opt/a%25b/"},  // a folder's own name, not an escape
        {"file:///opt/my%20games/tavvix", "/opt/my games/"},
        {"/opt/games/", "/opt/games/"},
        {"tavvix", ""},
        {"", ""},
    };
    for (const auto& [location, base] : cases) EXPECT_EQ(Application::baseLocation(location), base) << location;
}

TEST(ApplicationTest, InitializeRefusesMissingPartsAndASecondStart)
{
    ShellReports reports;
    platform::runtime::ManualClock clock;
    platform::runtime::Stage stage(720, 1280);
    platform::runtime::Runtime runtime(clock, stage);

    Application empty;
    // A null view counts as a missing part: the call returns normally, but it logs an error and
    // also records a start-up failure, and no view is published.
    empty.initialize(nullptr, app::AndroidApplicationConfigurator::create());
    EXPECT_TRUE(reported(reports.errorLog, "Application was initialized with empty params"));
    ASSERT_EQ(reports.failures.size(), 1u) << "an empty start-up does not hang silently";
    EXPECT_FALSE(Application::view());
    // Clears the failure just provoked. Without this a failure in the starts below would be
    // swallowed as a later one, and the count of 1 at the end would say little.
    Application::resetStartupFailure();

    auto view = std::make_shared<app::AndroidApplicationView>(240, 320);
    view->initialize(stage);
    Application first;
    first.initialize(view, app::AndroidApplicationConfigurator::create());
    ASSERT_EQ(Application::view(), view);
    Application second;
    second.initialize(std::make_shared<app::AndroidApplicationView>(240, 320),
                      app::AndroidApplicationConfigurator::create());
    EXPECT_TRUE(
        reported(reports.errorLog, "Application was initialized again. Application can be initialized only once."));
    EXPECT_EQ(Application::view(), view) << "the first start-up is not disturbed";
    // The refused second start goes to the error log alone; the one failure is still that of the
    // empty start.
    EXPECT_EQ(reports.failures.size(), 1u);
    first.destroy();
    EXPECT_FALSE(Application::view());
}

TEST(ApplicationTest, TheFirstFailureWinsAndAsksThePumpToStop)
{
    ShellReports reports;
    Application::failStartup(Application::PHASE_PRELOAD, "cannot load a.xml");
    // Dropped entirely: the handler is not called again, and the first phase and message stand.
    Application::failStartup(Application::PHASE_GAME, "later");
    EXPECT_EQ(reports.failures, (std::vector<std::string>{"preload: cannot load a.xml"}));
    EXPECT_TRUE(Application::startupFailed());
}

TEST(ApplicationTest, TheStarterWaitsForASizedStage)
{
    platform::runtime::ManualClock clock;
    {
        platform::runtime::Stage stage(720, 1280);
        platform::runtime::Runtime runtime(clock, stage);
        CountingStarter starter;
        starter.attachTo(stage);
        // With a sized stage the start happens inside attachTo, before any frame is stepped.
        EXPECT_EQ(starter.started, 1);
        EXPECT_FALSE(starter.waitsForStageSize());
    }
    // One side of 0 is enough to make the starter wait, even though the height is known.
    platform::runtime::Stage stage(0, 1280);
    platform::runtime::Runtime runtime(clock, stage);
    CountingStarter starter;
    starter.attachTo(stage);
    EXPECT_TRUE(starter.waitsForStageSize());
    clock.advance(5);
    runtime.stepFrame();
    // A frame alone does not start it while the width is still 0.
    EXPECT_EQ(starter.started, 0);
    stage.resize(720, 1280);
    clock.advance(1);
    runtime.stepFrame();
    // Exactly one start once the stage has a size, seen after the next frame.
    EXPECT_EQ(starter.started, 1);
    EXPECT_FALSE(starter.waitsForStageSize());
}

TEST(ApplicationTest, BackgroundTilesCoverTheStageWithoutABand)
{
    struct Case {
        double length, tile;
        int count;
    };
    // 720 / 128: as many as length / tile + 1; 2160 / 32: more, or 2109 px would be the last covered.
    for (const Case c : {Case{720, 128, 6}, Case{2160, 32, 70}, Case{1024, 64, 17}, Case{100, 1, 0}}) {
        // Neighbouring tiles overlap by one unit, so n tiles cover n * (tile - 1) + 1. For 2160 /
        // 32 the plain estimate of 68 covers 2109, 69 cover 2140 and 70 cover 2171, the first that
        // is enough. A tile of 1 would advance by 0, so its count is 0.
        const int count = core::app::TileCover::count(c.length, c.tile);
        EXPECT_EQ(count, c.count) << c.length << " / " << c.tile;
        // Skipped for a count of 0, which means no background and covers nothing.
        if (count > 0) EXPECT_GE(count * (c.tile - 1) + 1, c.length);
    }
}
