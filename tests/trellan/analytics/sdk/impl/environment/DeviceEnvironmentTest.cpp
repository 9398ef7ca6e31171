/*
 * Checks how a device environment obtains its ids, screen values and game play contexts. User and
 * device ids live in text files under a storage folder: construction reads them, and makes and
 * saves a new one where reading fails. Constructing a second environment on the same folder
 * therefore plays the part of a restart. Failures are not thrown but traced, so the tests capture
 * the trace lines and count them to learn which file was refused.
 */
#include "trellan/analytics/sdk/impl/environment/DeviceEnvironment.h"

#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"
#include "trellan/analytics/sdk/impl/environment/IdentityFile.h"
#include "trellan/analytics/sdk/utils/GuidText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using core::analytic::GamePlayContext;
using core::analytic::InputState;
using core::analytic::SessionInfo;
using trellan::analytics::sdk::impl::environment::DeviceEnvironment;
using trellan::analytics::sdk::impl::environment::IdentityFile;
using trellan::analytics::sdk::utils::GuidText;

// Every test gets its own fixture object and with it a fresh temporary folder, so no id carries
// over from one test to another. The helpers reach the id files directly, past the environment, to
// plant contents or to see what was saved.
class DeviceEnvironmentTest : public ::testing::Test {
protected:
    // The arguments are the same on each call, so two environments can differ only through the
    // stored files and the ids made anew for each run.
    std::unique_ptr<DeviceEnvironment> start()
    {
        return std::make_unique<DeviceEnvironment>(SessionInfo("v 0.1.2.0", "app", "host"), nullptr,
                                                   InputState::Touch(), storage.path());
    }
    std::filesystem::path file(const std::string& name) const { return storage.path() / "AnalyticsEvents" / name; }
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name));
        std::ostringstream text;
        // A file that cannot be opened gives an empty text rather than an error, which then fails
        // the comparison with a serialised id.
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& name, const std::string& bytes) const
    {
        // Needed when a test plants a file before any environment has created the folder.
        std::filesystem::create_directories(file(name).parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the environment reads them. Opening it also discards the previous contents.
        std::ofstream(file(name)) << bytes;
    }

    support::storage::TempFolder storage;
};

TEST_F(DeviceEnvironmentTest, FirstRunMakesBothIdsAndTheSecondReadsThemBack)
{
    std::string userId, deviceId, instanceId, sessionId;
    {
        support::base::TraceLines traces;
        const auto first = start();
        userId = first->userId();
        deviceId = first->deviceId();
        instanceId = first->appInstanceId();
        sessionId = first->sessionId();
        // On an empty folder each of the two ids fails to load once, and saving the new ones adds
        // no further line: two in all.
        EXPECT_TRUE(traces.contains("DeviceEnvironment => loadData UserId: ERROR = "));
        EXPECT_TRUE(traces.contains("DeviceEnvironment => loadData DeviceId: ERROR = "));
        EXPECT_EQ(traces.lines.size(), 2u);
    }
    EXPECT_TRUE(GuidText::isValid(userId));
    EXPECT_TRUE(GuidText::isValid(deviceId));
    EXPECT_NE(userId, deviceId);
    EXPECT_EQ(read("UserId.txt"), IdentityFile::serialize(userId));

    support::base::TraceLines traces;
    const auto second = start();
    // No trace line means that both files were found and accepted.
    EXPECT_TRUE(traces.lines.empty());
    EXPECT_EQ(second->userId(), userId);
    EXPECT_EQ(second->deviceId(), deviceId);
    // Unlike the user and device ids, these two are made anew by each environment, because the
    // session info from start() names no session.
    EXPECT_NE(second->appInstanceId(), instanceId);
    EXPECT_NE(second->sessionId(), sessionId);
    EXPECT_EQ(second->SDK(), "Device.Analytics.SDK v.1.4.14.0");
    EXPECT_EQ(second->appVersion(), "v 0.1.2.0");
}

TEST_F(DeviceEnvironmentTest, AnUnreadableOrForeignIdIsReplacedAndOnlyThatOne)
{
    const std::string deviceId = "c4d5e6f7-0819-4a2b-8c3d-4e5f60718293";
    // Three kinds of bad content: bytes that are no JSON, a string far too long for a GUID, and a
    // string with nothing in it.
    for (const std::string& userFile :
         {std::string("\x01\x02garbage"), "\"" + std::string(300, 'x') + "\"", std::string("\"\"")}) {
        write("UserId.txt", userFile);
        // Planted again in each round next to the bad file, so the single trace line below proves
        // that a refused user id does not affect the device id.
        write("DeviceId.txt", IdentityFile::serialize(deviceId));
        support::base::TraceLines traces;
        const auto environment = start();
        EXPECT_TRUE(GuidText::isValid(environment->userId()));
        EXPECT_EQ(environment->deviceId(), deviceId);
        EXPECT_EQ(traces.lines.size(), 1u);
        EXPECT_TRUE(traces.contains("DeviceEnvironment => loadData UserId: ERROR = "));
        // The replacement is saved as well, so the next start would read it without an error.
        EXPECT_EQ(read("UserId.txt"), IdentityFile::serialize(environment->userId()));
    }
}

TEST_F(DeviceEnvironmentTest, AFolderThatCannotBeWrittenStillGivesIdsForTheRun)
{
    // A regular file where the folder should be: no write can succeed, whoever runs the test.
    std::ofstream(storage.path() / "AnalyticsEvents") << "in the way";
    std::string firstUserId;
    {
        support::base::TraceLines traces;
        const auto environment = start();
        firstUserId = environment->userId();
        EXPECT_TRUE(GuidText::isValid(firstUserId));
        EXPECT_TRUE(GuidText::isValid(environment->deviceId()));
        EXPECT_TRUE(traces.contains("DeviceFileSystem => saveData UserId: ERROR = "));
        EXPECT_TRUE(traces.contains("DeviceFileSystem => saveData DeviceId: ERROR = "));
    }
    // Nothing could be saved, so a new start has nothing to read and makes another id.
    EXPECT_NE(start()->userId(), firstUserId);
}

TEST_F(DeviceEnvironmentTest, ScreenValuesWithoutAStageAndGivenSession)
{
    // The fourth argument is a session id, which is taken over instead of a generated one. The
    // stage is null and no input state is given, so the values below are the fallbacks.
    DeviceEnvironment environment(SessionInfo("v", "app", "host", std::string("session-1")), nullptr, std::nullopt,
                                  storage.path());
    EXPECT_EQ(environment.sessionId(), "session-1");
    EXPECT_EQ(environment.appId(), "app");
    EXPECT_EQ(environment.hostId(), "host");
    EXPECT_EQ(environment.inputState().toString(), "Undefined");
    EXPECT_EQ(environment.windowState().toString(), "Window");
    EXPECT_EQ(environment.screenOrientation().toString(), "Portrait");
    // The language is what stands before the underscore; a name without region or encoding stays
    // as it is.
    EXPECT_EQ(DeviceEnvironment::languageOf("de_AT.UTF-8"), "de");
    EXPECT_EQ(DeviceEnvironment::languageOf("fr"), "fr");
}

TEST_F(DeviceEnvironmentTest, GamePlayContextsStayRegisteredWhenTheCurrentOneEnds)
{
    auto environment = start();
    // Before any context was set the id is a present, empty text. That differs from the state
    // after the current context has ended, checked further down, where there is no value at all.
    EXPECT_EQ(environment->gamePlayId(), std::optional<std::string>(""));
    EXPECT_EQ(environment->getGamePlayContext(), nullptr);

    auto first = std::make_shared<GamePlayContext>("g1");
    auto second = std::make_shared<GamePlayContext>("g2");
    environment->setGamePlayContext(first);
    environment->setGamePlayContext(second);
    EXPECT_EQ(environment->getGamePlayContext(), second);
    // Setting a second context changes the current one but keeps the first available by its id.
    EXPECT_EQ(environment->getGamePlayContext(std::string("g1")), first);

    environment->clearGamePlayContext("g1");  // not the current one
    EXPECT_EQ(environment->gamePlayId(), std::optional<std::string>("g2"));

    environment->clearGamePlayContext("g2");
    EXPECT_EQ(environment->gamePlayId(), std::nullopt);
    EXPECT_EQ(environment->getGamePlayContext(), nullptr);
    // Clearing ended g2 only as the current context; looking it up by id still finds the same
    // object.
    EXPECT_EQ(environment->getGamePlayContext(std::string("g2")), second);
}

}  // namespace
