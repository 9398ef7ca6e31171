#include "core/IApplicationContext.h"
#include "core/app/Application.h"
#include "core/app/ApplicationView.h"
#include "core/panels/IPanel.h"
#include "core/panels/panelManager/IPanelManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/Stage.h"
#include "platform/net/NetPump.h"
#include "platform/net/UrlLoader.h"
#include "setting/GameConstants.h"
#include "setting/StorageItemKey.h"
#include "support/app/StartupRig.h"
#include "support/e2e/GameProcess.h"
#include "support/e2e/VirtualDisplay.h"
#include "support/net/NetTestServer.h"
#include "support/screens/HeadlessScreens.h"
#include "support/storage/TempFolder.h"
#include "ui/guimanager/event/PanelNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <thread>

namespace {

using core::app::Application;
using nlohmann::ordered_json;
using support::app::StartupRig;
using support::net::NetTestServer;
using ui::guimanager::event::PanelNames;

const std::string APP_ID = "11111111-2222-4333-8444-555555555555";
const std::string HOST_ID = "66666666-7777-4888-9999-aaaaaaaaaaaa";
const std::vector<std::string> MEMBERS = {"eventName", "eventId", "sentTime",  "appId",           "hostId",
                                          "SDK",       "payload", "eventTime", "createTimeNumber"};
const std::vector<std::string> COMMON_KEYS = {"UserId",    "DeviceId",  "AppVersion",  "AppInstanceId",
                                              "SessionId", "IsOffline", "EventNumber", "GamePlayId"};
const std::vector<std::string> ENVIRONMENT_KEYS = {"WindowState", "InputState", "ScreenResolution", "ScreenOrientation",
                                                   "Locale"};
constexpr int IDLE_AND_CHECK_MS = 400000;
constexpr int AWAY_MS = 500;
constexpr int SETTLE_MS = 2000;  // two flushes
constexpr int QUIT_MS = 1000;    // the confirmation fades, the intro comes
const std::regex TIME_TEXT(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");

// The game's analytics settings for one test, given back after it.
class ScopedAnalyticsSettings {
public:
    explicit ScopedAnalyticsSettings(std::string url)
        : _url(std::exchange(setting::GameConstants::TRELLAN_SERVER_URL, std::move(url))),
          _appId(std::exchange(setting::GameConstants::APP_ID, APP_ID)),
          _hostId(std::exchange(setting::GameConstants::HOST_ID, HOST_ID))
    {}
    ~ScopedAnalyticsSettings()
    {
        setting::GameConstants::TRELLAN_SERVER_URL = _url;
        setting::GameConstants::APP_ID = _appId;
        setting::GameConstants::HOST_ID = _hostId;
    }
    ScopedAnalyticsSettings(const ScopedAnalyticsSettings&) = delete;
    ScopedAnalyticsSettings& operator=(const ScopedAnalyticsSettings&) = delete;

private:
    std::string _url, _appId, _hostId;
};

platform::display::DisplayObject* findNamed(platform::display::DisplayObject& root, const std::string& name)
{
    if (root.name() == name) return &root;
    auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(&root);
    for (int i = 0; container && i < container->numChildren(); ++i)
        if (auto* found = findNamed(*container->getChildAt(i), name)) return found;
    return nullptr;
}

// The whole game as a player meets it: taps in window pixels on the native stage, and frames that
// let the loopback server's answers in as they come. A frame moves the clock STEP_MS: drawing the
// game's screens headless costs real time per frame, and no timer of the game or the analytics
// client is shorter.
class Player {
public:
    static constexpr int STEP_MS = 100;

    explicit Player(StartupRig& rig) : _rig(rig) {}

    // Steps frames until done(); each frame first waits a little for the sockets.
    bool until(const std::function<bool()>& done, int cap = StartupRig::STEP_CAP)
    {
        for (int frame = 0; frame < cap; ++frame) {
            if (done()) return true;
            platform::net::NetPump::pollAll(2);
            _rig.clock().advance(STEP_MS - StartupRig::FRAME_MS);
            _rig.stepFrames(1);
        }
        return done();
    }
    void wait(int ms)
    {
        until([] { return false; }, ms / STEP_MS);
    }

    // Taps the named element of the open screen once it is shown and the screen has faded in.
    bool tap(const std::string& panelName, const std::string& elementName)
    {
        platform::display::DisplayObject* element = nullptr;
        if (!until([&] { return (element = find(panelName, elementName)) && element->visible(); })) return false;
        wait(FADE_MS);
        element = find(panelName, elementName);
        if (!element) return false;
        auto* layer = dynamic_cast<core::app::ApplicationView&>(*Application::view()).gpuLayer();
        const auto bounds = element->getBounds(&layer->stage());
        const auto& viewport = layer->viewport();
        const double x = viewport.x + (bounds.x + bounds.width / 2) * viewport.width / layer->stage().stageWidth();
        const double y = viewport.y + (bounds.y + bounds.height / 2) * viewport.height / layer->stage().stageHeight();
        _rig.stage().pointer({platform::runtime::PointerEvent::Phase::Down, x, y});
        _rig.stage().pointer({platform::runtime::PointerEvent::Phase::Up, x, y});
        return true;
    }

private:
    static constexpr int FADE_MS = 500;

    static platform::display::DisplayObject* find(const std::string& panelName, const std::string& elementName)
    {
        const auto panels = Application::context()->getRealization<core::panels::panelManager::IPanelManager>();
        const auto open = panels ? panels->getPanel(panelName) : core::panels::panelManager::IPanelManager::PanelList{};
        auto* root = open.empty() ? nullptr : dynamic_cast<platform::display::DisplayObject*>(open.front().get());
        return root ? findNamed(*root, elementName) : nullptr;
    }

    StartupRig& _rig;
};

// Every message the server was sent, in the order it got them, each request's wire shape checked
// on the way: a POST of JSON with one Content-Type, one message to track, up to 20 to batch with
// the batch's sentTime on each.
std::vector<ordered_json> heardMessages(const NetTestServer& server)
{
    std::vector<ordered_json> messages;
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.method, "POST") << request.path;
        EXPECT_EQ(request.headerCount("content-type"), 1) << request.path;
        EXPECT_EQ(request.header("content-type"), "application/json") << request.path;
        const auto body = ordered_json::parse(request.body, nullptr, false);
        EXPECT_FALSE(body.is_discarded()) << request.body;
        if (request.path == "/api/event/track") {
            messages.push_back(body);
        } else if (request.path == "/api/event/batch") {
            EXPECT_EQ(body.size(), 2u) << request.body;
            EXPECT_LE(body["eventMessages"].size(), 20u);
            for (const auto& message : body["eventMessages"]) {
                EXPECT_EQ(message["sentTime"], body["sentTime"]) << request.body;
                messages.push_back(message);
            }
        } else {
            ADD_FAILURE() << "unexpected path " << request.path;
        }
    }
    return messages;
}

std::vector<std::string> keysOf(const ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The nine members in their order with their types, the game's ids and the common payload keys.
void expectWellFormed(const ordered_json& message)
{
    const std::string name = message.value("eventName", "");
    EXPECT_EQ(keysOf(message), MEMBERS) << name;
    EXPECT_EQ(message["eventId"].get<std::string>().size(), 36u) << name;
    for (const char* time : {"sentTime", "eventTime"})
        EXPECT_TRUE(std::regex_match(message[time].get<std::string>(), TIME_TEXT)) << name << " " << message[time];
    EXPECT_EQ(message["appId"], APP_ID) << name;
    EXPECT_EQ(message["hostId"], HOST_ID) << name;
    EXPECT_EQ(message["SDK"], "Device.Analytics.SDK v.1.4.14.0") << name;
    EXPECT_TRUE(message["createTimeNumber"].is_number_integer()) << name;
    const auto& payload = message["payload"];
    for (const auto& key : COMMON_KEYS) EXPECT_TRUE(payload.contains(key)) << name << " " << key;
    EXPECT_EQ(payload["AppVersion"], "v 0.1.2.0") << name;
    EXPECT_EQ(payload["IsOffline"], false) << name;
    EXPECT_TRUE(payload["EventNumber"].is_number_integer()) << name;
}

// The indexes of the messages of that name (and page).
std::vector<size_t> indexesOf(const std::vector<ordered_json>& messages, const std::string& name,
                              const std::string& page = "")
{
    std::vector<size_t> found;
    for (size_t i = 0; i < messages.size(); ++i)
        if (messages[i]["eventName"] == name && (page.empty() || messages[i]["payload"]["PageName"] == page))
            found.push_back(i);
    return found;
}

// The index of the only message of that name (and page); fails when there is none or more.
size_t onlyOne(const std::vector<ordered_json>& messages, const std::string& name, const std::string& page = "")
{
    const auto found = indexesOf(messages, name, page);
    EXPECT_EQ(found.size(), 1u) << name << " " << page;
    return found.empty() ? messages.size() : found.front();
}

// Nothing twice, nothing lost: every id is new and the first session's numbers run 0, 1, 2, ...
// in arrival order up to its end, under one session and user id.
void expectOneWholeSession(const std::vector<ordered_json>& messages, size_t sessionEnd)
{
    std::set<std::string> ids;
    for (const auto& message : messages) EXPECT_TRUE(ids.insert(message["eventId"]).second) << message.dump();
    ASSERT_LT(sessionEnd, messages.size());
    for (size_t i = 0; i <= sessionEnd; ++i) {
        const auto& payload = messages[i]["payload"];
        EXPECT_EQ(payload["SessionId"], messages[0]["payload"]["SessionId"]) << messages[i].dump();
        EXPECT_EQ(payload["EventNumber"], i) << messages[i].dump();
        EXPECT_EQ(payload["UserId"], messages[0]["payload"]["UserId"]) << messages[i].dump();
    }
}

bool heard(const NetTestServer& server, const std::string& name)
{
    const auto messages = heardMessages(server);
    return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m["eventName"] == name; });
}

// Frames until the server has the message, then until whatever was still queued went out too.
void deliverUntil(Player& player, const NetTestServer& server, const std::string& name)
{
    ASSERT_TRUE(player.until([&] { return heard(server, name); })) << server.requestCount() << " requests";
    player.wait(SETTLE_MS);
    ASSERT_TRUE(player.until([] { return !platform::net::NetPump::busy(); }));
}

// The real game with its own analytics, the address as given.
struct RealGame {
    explicit RealGame(std::string url, std::optional<std::string> savedGame = std::nullopt)
        : settings(std::move(url)), rig(withRealAnalytics(savedGame))
    {}

    static StartupRig::Options withRealAnalytics(const std::optional<std::string>& savedGame)
    {
        StartupRig::Options options;
        options.realAnalytics = true;
        if (savedGame) options.store[setting::StorageItemKey::PROGRESS] = *savedGame;
        return options;
    }
    uint64_t loadsSinceStart() const { return platform::net::UrlLoader::networkLoadCount() - loadsBefore; }
    // The window goes to the background for a while and comes back.
    void awayAndBack()
    {
        rig.stage().setActive(false);
        player.wait(AWAY_MS);
        rig.stage().setActive(true);
        player.wait(AWAY_MS);
    }

    ScopedAnalyticsSettings settings;
    StartupRig rig;
    Player player{rig};
    uint64_t loadsBefore = platform::net::UrlLoader::networkLoadCount();
    std::string gamePlay;  // the id of the game played
};

// Starts the game, chooses the easy opponent, then quits the game through the options and the
// confirmation, as a player ending a game early does. The window goes away and comes back on the
// intro, in the game and on the intro again after the quit.
void playAndQuit(RealGame& game)
{
    auto& rig = game.rig;
    auto& player = game.player;
    ASSERT_TRUE(rig.start());
    ASSERT_TRUE(rig.failures.empty()) << rig.failures.front().first << ": " << rig.failures.front().second;
    game.awayAndBack();
    ASSERT_TRUE(player.tap(PanelNames::PANEL_INTRO, "easy"));
    ASSERT_TRUE(player.until([] { return !setting::GameConstants::CURRENT_GAMEPLAY_ID.empty(); }));
    game.gamePlay = setting::GameConstants::CURRENT_GAMEPLAY_ID;
    game.awayAndBack();
    ASSERT_TRUE(player.tap(PanelNames::PANEL_GAME, "btn_options"));
    ASSERT_TRUE(player.tap(PanelNames::PANEL_OPTIONS, "quit"));
    ASSERT_TRUE(player.tap(PanelNames::PANEL_ARE_YOU_SURE_QUIT, "yes"));
    player.wait(QUIT_MS);
    game.awayAndBack();
}

}  // namespace

TEST(WholeGameAnalyticsTest, PointedAtAServerTheGameDeliversItsSessionAndGamePlayOnceEachInOrder)
{
    NetTestServer server;
    server.route("/api/event/track", NetTestServer::Reply{.status = 200});
    server.route("/api/event/batch", NetTestServer::Reply{.status = 200});
    RealGame game(server.url("/"));
    playAndQuit(game);
    const std::string& gamePlay = game.gamePlay;
    deliverUntil(game.player, server, "EndSession");

    // The loader's count is what went out: the requests the server read.
    EXPECT_EQ(game.loadsSinceStart(), server.requestCount());

    const auto messages = heardMessages(server);
    for (const auto& message : messages) expectWellFormed(message);
    // The intro opens again after the quit, in the next session; the first game's intro came once.
    const auto intros = indexesOf(messages, "PageView", "IntroSelectDifficultyPage");
    ASSERT_FALSE(intros.empty());
    const std::vector<size_t> order = {onlyOne(messages, "EnvironmentChanged"),
                                       onlyOne(messages, "BeginSession"),
                                       intros.front(),
                                       onlyOne(messages, "BeginGamePlay"),
                                       onlyOne(messages, "PauseGamePlay"),
                                       onlyOne(messages, "ResumeGamePlay"),
                                       onlyOne(messages, "EndGamePlay"),
                                       onlyOne(messages, "EndSession")};
    ASSERT_TRUE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
    ASSERT_LT(order.back(), messages.size());
    EXPECT_TRUE(intros.size() == 1 || intros[1] > order.back()) << ::testing::PrintToString(intros);

    expectOneWholeSession(messages, order.back());

    const auto payloadOf = [&](size_t at) { return messages[at]["payload"]; };
    const auto environment = payloadOf(order[0]);
    const auto environmentKeys = keysOf(environment);
    EXPECT_EQ(std::vector<std::string>(environmentKeys.begin(), environmentKeys.begin() + 5), ENVIRONMENT_KEYS);
    EXPECT_EQ(environment["InputState"], "Touch");
    EXPECT_EQ(environment["Locale"], "");
    EXPECT_EQ(payloadOf(order[1])["GamePlayId"], "");
    EXPECT_EQ(payloadOf(order[2])["Step"], 0);
    const auto begin = payloadOf(order[3]);
    EXPECT_EQ(begin["GamePlayId"], gamePlay);
    EXPECT_EQ(begin["Level"], "0");
    EXPECT_EQ(begin["IsReplay"], false);
    // Away and back in the game only: on the intro, before and after the game, no game play is current.
    const auto pause = payloadOf(order[4]);
    EXPECT_EQ(pause["GamePlayId"], gamePlay);
    EXPECT_EQ(pause["Level"], "0");
    EXPECT_TRUE(pause["Score"].is_number_integer()) << pause.dump();
    EXPECT_EQ(payloadOf(order[5])["GamePlayId"], gamePlay);
    const auto end = payloadOf(order[6]);
    EXPECT_EQ(end["GamePlayId"], gamePlay);
    EXPECT_EQ(end["Level"], "0");
    EXPECT_TRUE(end["Score"].is_number_integer()) << end.dump();
    EXPECT_EQ(end["EndState"], "Quit");
    EXPECT_TRUE(payloadOf(order[7])["GamePlayId"].is_null());
    EXPECT_TRUE(game.rig.errorLog.empty()) << game.rig.errorLog.front();
}

// A saved game one pass from its end: the fund and the opponent's rack lie on the board's far rows.
std::string onePassFromTheEnd(const std::string& savedGame)
{
    auto saved = nlohmann::json::parse(savedGame);
    auto& fund = saved["fund"];
    for (const auto& letter : saved["opponent"]["bag"]) fund.push_back(letter);
    for (auto& letter : fund)
        if (letter == "*") letter = "q";
    saved["opponent"]["bag"] = nlohmann::json::array();
    saved["user"]["score"] = 10;
    support::screens::HeadlessScreens::moveFundToBoard(saved, 0);
    return saved.dump();
}

TEST(WholeGameAnalyticsTest, AGamePlayedToItsEndEndsItsPlayAndItsSessionOnceEach)
{
    std::string saved;
    {
        StartupRig rig;
        Player player(rig);
        ASSERT_TRUE(rig.start());
        ASSERT_TRUE(player.tap(PanelNames::PANEL_INTRO, "easy"));
        ASSERT_TRUE(player.until([&] { return rig.store().get(setting::StorageItemKey::PROGRESS).is_string(); }));
        saved = onePassFromTheEnd(rig.store().get(setting::StorageItemKey::PROGRESS).get<std::string>());
    }
    NetTestServer server;
    server.route("/api/event/track", NetTestServer::Reply{.status = 200});
    server.route("/api/event/batch", NetTestServer::Reply{.status = 200});
    RealGame game(server.url("/"), saved);
    ASSERT_TRUE(game.rig.start());
    ASSERT_TRUE(game.player.tap(PanelNames::PANEL_INTRO, "yes"));
    // The player passes; the opponent has no tile left: the game is over.
    ASSERT_TRUE(game.player.tap(PanelNames::PANEL_GAME, "btn_submit"));
    ASSERT_TRUE(game.player.tap(PanelNames::PANEL_DIALOG, "yes"));
    deliverUntil(game.player, server, "EndSession");
    // The end screen opens: its page view belongs to the next session.
    game.player.wait(SETTLE_MS);

    const auto messages = heardMessages(server);
    for (const auto& message : messages) expectWellFormed(message);
    const std::vector<size_t> order = {onlyOne(messages, "EnvironmentChanged"),
                                       onlyOne(messages, "BeginSession"),
                                       onlyOne(messages, "PageView", "IntroContinuePrevSessionPage"),
                                       onlyOne(messages, "BeginGamePlay"),
                                       onlyOne(messages, "EndGamePlay"),
                                       onlyOne(messages, "EndSession"),
                                       onlyOne(messages, "PageView", "GameEndPage")};
    ASSERT_TRUE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
    expectOneWholeSession(messages, order[5]);
    const auto& begin = messages[order[3]]["payload"];
    const auto& end = messages[order[4]]["payload"];
    EXPECT_EQ(begin["GamePlayId"].get<std::string>().size(), 36u);
    EXPECT_EQ(end["GamePlayId"], begin["GamePlayId"]);
    EXPECT_EQ(end["Score"], 10);
    EXPECT_EQ(end["EndState"], "Succeeded");
    EXPECT_TRUE(messages[order[5]]["payload"]["GamePlayId"].is_null());
    EXPECT_TRUE(game.rig.errorLog.empty()) << game.rig.errorLog.front();
}

TEST(WholeGameAnalyticsTest, WithNoAddressTheWholeGameMakesNoNetworkRequest)
{
    RealGame game("");
    playAndQuit(game);
    // Past many flushes, then past the first connection check and the idle time-out.
    game.player.wait(3000);
    game.rig.clock().advance(IDLE_AND_CHECK_MS);
    game.player.wait(1000);

    EXPECT_EQ(game.loadsSinceStart(), 0u);
    EXPECT_TRUE(game.rig.failures.empty());
    EXPECT_TRUE(game.rig.errorLog.empty()) << game.rig.errorLog.front();
}

TEST(WholeGameAnalyticsTest, TheProgramTakesItsAddressAndIdsFromTheEnvironment)
{
    support::e2e::VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    NetTestServer server;
    server.route("/api/event/track", NetTestServer::Reply{.status = 200});
    server.route("/api/event/batch", NetTestServer::Reply{.status = 200});
    support::storage::TempFolder storage, outputs;
    // The sanitizer build's leak check is off for the whole program, as in the other real-program tests.
    support::e2e::GameProcess game({{"DISPLAY", display.name()},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    {"TAVVIX_NO_DIALOGS", "1"},
                                    {"TAVVIX_STORAGE_DIR", storage.path().string()},
                                    {"ASAN_OPTIONS", "detect_leaks=0"},
                                    {"TAVVIX_ANALYTICS_URL", server.url("")},  // the closing "/" is added
                                    {"TAVVIX_ANALYTICS_APP_ID", APP_ID},
                                    {"TAVVIX_ANALYTICS_HOST_ID", HOST_ID}},
                                   outputs.path());
    // A start under the sanitizer build on a busy machine takes seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    std::vector<ordered_json> messages;
    while (indexesOf(messages, "PageView", "IntroSelectDifficultyPage").empty() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        messages = heardMessages(server);
    }
    EXPECT_EQ(game.terminate(std::chrono::seconds(90)), 0) << game.stderrText();

    ASSERT_GE(messages.size(), 3u) << game.stderrText();
    for (const auto& message : messages) expectWellFormed(message);
    EXPECT_EQ(messages[0]["eventName"], "EnvironmentChanged");
    EXPECT_EQ(messages[1]["eventName"], "BeginSession");
    EXPECT_EQ(messages[2]["payload"]["PageName"], "IntroSelectDifficultyPage");
}
