/*
 * Boots the application in a test rig and follows it from module start through preload, actions
 * and game creation to the screens, sounds and stored choices it ends with. The tests judge a
 * start by its trace lines, progress events, failures list and the objects reached through the
 * static Application. A failed start also ends, so a true result from start() must be read
 * together with failures. Changes to the data tree, store or screen height go into the options
 * before the rig is built. The rig must stay alive while its application is examined.
 */
#include "app/AndroidApplicationConfigurator.h"
#include "app/GameLayouts.h"
#include "app/LoadTextureAction.h"
#include "app/ParseDictionaryAction.h"
#include "app/ScreenClasses.h"
#include "core/IApplicationContext.h"
#include "core/app/Application.h"
#include "core/app/ApplicationEvent.h"
#include "core/app/ApplicationView.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/app/preloader/ApplicationPreloaderView.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/modules/IModuleInfo.h"
#include "core/panels/Panel.h"
#include "core/panels/panelManager/PanelManager.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "game/Game.h"
#include "platform/base/LocalFile.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/Sprite.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/Stage.h"
#include "setting/AssetsHelper.h"
#include "setting/GameConstants.h"
#include "setting/StorageItemKey.h"
#include "support/app/RecordingAnalyticModule.h"
#include "support/app/StartupRig.h"
#include "ui/adrequester/IAdRequester.h"
#include "ui/guimanager/event/IntroPanelData.h"
#include "ui/guimanager/event/PanelNames.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <sys/stat.h>

using core::app::Application;
using core::app::preloader::ApplicationPreloaderView;
using support::app::StartupRig;
namespace fs = std::filesystem;

namespace {

// Paired by index with MODULE_NAMES, in the order the modules are registered. An entry added to
// one list needs its partner at the same place in the other.
const std::vector<std::string> MODULE_CLASSES = {"AnimationModule",    "AssetsModule",      "EventBusModule",
                                                 "FSMModule",          "GuiModule",         "LocalizationModule",
                                                 "PanelManagerModule", "PoolManagerModule", "SoundModule",
                                                 "EncryptionModule",   "StorageModule",     "RecordingAnalyticModule"};
// The names the modules report, which can differ from their classes: GuiModule answers "GUI
// MODULE", SoundModule "SoundManagerModule" and RecordingAnalyticModule "AnalyticModule".
const std::vector<std::string> MODULE_NAMES = {"AnimationModule",    "AssetsModule",      "EventBusModule",
                                               "FSMModule",          "GUI MODULE",        "LocalizationModule",
                                               "PanelManagerModule", "PoolManagerModule", "SoundManagerModule",
                                               "EncryptionModule",   "StorageModule",     "AnalyticModule"};
// Initialization does not follow the order of registration: AnimationModule is registered first
// but starts sixth. Each name goes with the version its trace line prints.
const std::vector<std::pair<std::string, std::string>> START_ORDER = {
    {"AssetsModule", "1.0.7 dev"},     {"PoolManagerModule", "1.0.0"},  {"EncryptionModule", "1.0.0"},
    {"StorageModule", "1.0.0 stable"}, {"AnalyticModule", "1.0.2"},     {"AnimationModule", "1.0.0"},
    {"EventBusModule", "1.0.3"},       {"SoundManagerModule", "1.0.3"}, {"FSMModule", "1.0.0 stable"},
    {"LocalizationModule", "1.0.2"},   {"GUI MODULE", "1.0.1 Dev"},     {"PanelManagerModule", "1.0.1"}};

// The position of each text, in order, each found after the one before; fails at the first
// that is missing.
void expectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& texts)
{
    // The position only moves forward and steps past each match, so one line cannot serve two
    // texts. With lines "a", "b" and texts "b", "a", the first match leaves it at 2 and the search
    // for "a" fails.
    size_t at = 0;
    for (const auto& text : texts) {
        while (at < lines.size() && lines[at].find(text) == std::string::npos) ++at;
        ASSERT_LT(at, lines.size()) << "missing, or out of order: " << text;
        ++at;
    }
}

std::vector<double> progressValues(const std::vector<std::string>& lines)
{
    // The number follows the prefix directly, and stod stops at the first character that does not
    // belong to it. From "progress,0.45,time,12" it takes 0.45 and leaves the rest.
    const std::string prefix = "4: Log :  progress,";
    std::vector<double> values;
    for (const auto& line : lines)
        if (line.rfind(prefix, 0) == 0) values.push_back(std::stod(line.substr(prefix.size())));
    return values;
}

// 0, the batch values (rising, up to 0.45), then each action's share, then the final 1.
void expectProgressSequence(const std::vector<double>& values)
{
    // The first value and the five of the tail make six; with fewer than five, end() - 5 would
    // point before the start.
    ASSERT_GE(values.size(), 6u);
    EXPECT_EQ(values.front(), 0);
    const std::vector<double> tail(values.end() - 5, values.end());
    // In numbers: 0.45, 0.5, 0.75, 1 and 1. They are sums of fractions that binary cannot hold
    // exactly, hence the tolerance in the comparison.
    const std::vector<double> shares = {1 - 0.55, 1 - 0.55 + 0.05, 0.75, 1, 1};
    for (size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(tail[i], shares[i], 1e-9) << i;
    // Covers the values between the first and the tail. With eight values it checks those at 1 and
    // 2; with six there is nothing between and the loop does not run.
    for (size_t i = 1; i + 5 < values.size(); ++i) {
        EXPECT_GT(values[i], values[i - 1]);
        EXPECT_LE(values[i], 0.45 + 1e-9);
    }
}

// Looks the module up in the current application on each call, so after a new start it must be
// asked again and an old reference must not be kept.
const support::app::RecordingAnalyticModule& analytics()
{
    const auto* module = dynamic_cast<support::app::RecordingAnalyticModule*>(
        Application::context()->getModule(support::app::RecordingAnalyticModule::MODULE_NAME).get());
    // Throwing ends the test with a clear message, where an ASSERT_ could not be used in a
    // function that returns a reference.
    if (!module) throw std::runtime_error("the recording analytics module is not there");
    return *module;
}

// A start with one value stored beforehand (or none); null, and a failed expectation, when the
// game did not start.
std::unique_ptr<StartupRig> startedWith(const std::string& key,
                                        const std::optional<platform::storage::StoreValue>& value)
{
    StartupRig::Options options;
    // With no value the key stays absent, which is a different case from a key that holds
    // something unusable.
    if (value) options.store[key] = *value;
    auto rig = std::make_unique<StartupRig>(options);
    // start() is also true when the start ended in a failure, so the list has to be empty as well.
    const bool started = rig->start() && rig->failures.empty();
    EXPECT_TRUE(started) << (rig->failures.empty() ? "neither started nor failed" : rig->failures.front().second);
    // The caller must hold on to the rig for as long as it asks Application for anything, and must
    // check for null first.
    return started ? std::move(rig) : nullptr;
}

// A sorted set makes the comparison independent of the order in which the parameters were stored.
std::set<std::string> keysOf(const core::modules::ModuleParameters& params)
{
    const auto keys = params.keys();
    return {keys.begin(), keys.end()};
}

}  // namespace

TEST(StartupTest, TheWholeChainRunsInOrderAndStartsTheGame)
{
    StartupRig rig;
    ASSERT_TRUE(rig.start());
    ASSERT_TRUE(rig.failures.empty()) << rig.failures.front().first << ": " << rig.failures.front().second;
    ASSERT_TRUE(rig.application()->game());
    EXPECT_EQ(rig.configuratorActions, (std::vector<std::string>{"action.soundManagerInitialization",
                                                                 "LoadTextureAction", "ParseDictionaryAction"}));

    // One list holds the registration lines and then the start lines, so the check also proves
    // that the last module is registered before the first one starts.
    std::vector<std::string> expected;
    for (size_t i = 0; i < MODULE_NAMES.size(); ++i)
        expected.push_back("Module=[object " + MODULE_CLASSES[i] + "]  name=" + MODULE_NAMES[i]);
    for (const auto& [name, version] : START_ORDER)
        expected.push_back("Start initialization of " + name + " module. Version=" + version);
    expectInOrder(rig.traces.lines, expected);
    // This search begins again at the top of the trace, so its texts are ordered among themselves
    // but not against the list above.
    expectInOrder(rig.traces.lines,
                  {"Can't find locale file", "Module LocalizationModule initialized..",
                   "Module GUI MODULE initialized..", "Module PanelManagerModule initialized..",
                   "All modules already initialized", "progress,0,time,",
                   "ApplicationPreloadManager :: onCompleteLoadAssetsConfig", "folder=assets/config/assets.xml",
                   "ApplicationPreloadManager :: onCompleteAssetBatchLoad",
                   "ApplicationPreloadManager :: onCompleteLoadPlatformSpecificAssetsConfig",
                   "folder=assetsPlatformSpecific/config/assets.xml",
                   "ApplicationPreloadManager :: onCompletePlatformSpecificAssetBatchLoad",
                   "--- Preloader action execution. Sound Manager initialization started",
                   "--- Preloader action execution. Sound Manager initialization completed",
                   "LoadTextureAction : textures were loaded succesfully", "total initialization time ",
                   "--- Game instance creation started ---", "--- Game instance creation finished ---",
                   "--- Game is starting now ---"});
    // expectInOrder() skips lines it does not look for, so texts that must not appear need a check
    // of their own.
    for (const char* absent : {"-- preloader action failed", "Localization file error", "FATAL"})
        EXPECT_FALSE(rig.traces.contains(absent)) << absent;
    // The one failed load is the locale that has no folder, before English is taken instead.
    for (const auto& line : rig.traces.lines)
        if (line.find("ERROR:ERROR_LOAD") != std::string::npos) {
            EXPECT_NE(line.find("locale/en-EN/localization.xml"), std::string::npos) << line;
        }
    EXPECT_TRUE(rig.errorLog.empty()) << rig.errorLog.front();

    // The traced values and the "progress" events tell the same story, each event out of 1.
    const auto traced = progressValues(rig.traces.lines);
    expectProgressSequence(traced);
    std::vector<double> sent;
    for (const auto& progress : rig.progressEvents) {
        sent.push_back(progress.loaded);
        EXPECT_EQ(progress.total, 1);
    }
    expectProgressSequence(sent);
    // Equal counts rule out a value that was traced but not sent, or sent but not traced, which
    // two sequences of valid shape could hide.
    EXPECT_EQ(sent.size(), traced.size());

    const auto context = Application::context();
    const auto params = context->getInitParameters();
    // An exact comparison: a parameter too many fails as surely as one missing, and the names must
    // match to the letter.
    EXPECT_EQ(
        keysOf(*params),
        (std::set<std::string>{"param.EventBusModule.usePoolManager", "param.LocalizationModule.BaseAppLocation",
                               "param.LocalizationModule.DefaultLocale", "param.LocalizationManager.CurrentLocale",
                               "param.StorgeModule.storeName", "trellanAnalytic", "stage", "trellanAnalyticUserId"}));
    // get() hands back a pointer, tested before it is read so that a missing parameter ends the
    // test instead of crashing it.
    ASSERT_NE(params->get<bool>("param.EventBusModule.usePoolManager"), nullptr);
    EXPECT_TRUE(*params->get<bool>("param.EventBusModule.usePoolManager"));
    const auto* info = params->get<core::analytic::TAInfo>("trellanAnalytic");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->sessionInfo()->appVersion(), "v 0.1.2.0");
    // An absent session id turns into an empty text here and fails on its length, without the
    // optional being read while empty.
    EXPECT_EQ(info->sessionInfo()->sessionId().value_or("").size(), 36u);
    EXPECT_EQ(info->validationOptions(), core::analytic::ValidationOptions::Silent);
    EXPECT_FALSE(info->settings().usePersistentStorage());
    EXPECT_EQ(info->inputState().toString(), "Touch");
    // Having started is not enough: each module must also have reached the initialized state. The
    // module's name is printed because the loop would not tell which one fell short.
    for (const auto& module : rig.configurator->getApplicationModules())
        EXPECT_EQ(module->getModuleInfo()->getModuleState().getState(), core::modules::ModuleState::STATE_INITIALIZED)
            << module->getModuleInfo()->getName();

    const auto& realizations = rig.configurator->realizations();
    std::vector<std::string> keys;
    for (int i = 0; i < realizations.getKeysCount(); ++i) keys.push_back(realizations.getKeyAt(i));
    const std::vector<std::string> expectedKeys = {
        platform::base::qualifiedName<core::app::IScreenResolutionResolver>(),
        "panel.game",
        "panel.intro",
        "panel.help",
        "panel.exitConfirmation",
        "panel.gameend",
        "panel.wordlist",
        "panel.options",
        "panel.areyousurequit",
        platform::base::qualifiedName<ui::adrequester::IAdRequester>()};
    // The recording view factory the rig adds for the controller comes after them.
    ASSERT_GE(keys.size(), expectedKeys.size());
    // Compares the first ten keys and their order. The size check before it keeps begin() plus ten
    // from running past the end.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + expectedKeys.size()), expectedKeys);

    ASSERT_TRUE(rig.gameParameters);
    EXPECT_EQ(keysOf(*rig.gameParameters),
              (std::set<std::string>{"ParseDictionaryAction.game_settings_instance",
                                     "ParseDictionaryAction.words_dictionary_instance", "game.parameter.appContext",
                                     "game.parameter.gpuRoot"}));
    // The parameter holds a shared_ptr, so get() returns a pointer to that shared_ptr. One check
    // is for the parameter being there, the other for it leading to the very context that is
    // running.
    const auto* gameContext =
        rig.gameParameters->get<std::shared_ptr<core::IApplicationContext>>(Application::GAME_PARAM_APPCONTEXT);
    ASSERT_NE(gameContext, nullptr);
    EXPECT_EQ(gameContext->get(), context.get());

    // Looks each font up by name among the registered bitmap fonts, which shows that loading the
    // textures also made the fonts usable for text fields.
    for (const auto& font : setting::AssetsHelper::FONTS)
        EXPECT_TRUE(core::ui::components::textfield::VelTextField::getBitmapFont(font)) << font;
    EXPECT_TRUE(rig.stage().children().empty()) << "the progress view is gone";

    // The root holds the background fill, then the six layers in order; the game screen and the
    // intro above it are the only screens open, both in the screens' layer.
    using core::panels::panelManager::PanelManager;
    const auto panels =
        std::dynamic_pointer_cast<PanelManager>(context->getRealization<core::panels::panelManager::IPanelManager>());
    ASSERT_TRUE(panels);
    const auto root = Application::view()->gpuRootView();
    ASSERT_EQ(root->numChildren(), 7);
    // The layer constants double as child indices under the root, which holds because the
    // background fill lies beneath the layers. Another child put below them would shift the
    // indices and break this.
    for (int layer = PanelManager::BACKGROUND; layer <= PanelManager::TOP; ++layer)
        EXPECT_EQ(root->getChildAt(layer), panels->layerSprite(layer)) << layer;
    // Collected in the order of ScreenClasses::all(), which says nothing about which screen lies
    // on top; the child indices below settle that.
    std::vector<std::string> open;
    for (const auto& [name, screenClass] : ::app::ScreenClasses::all())
        if (!panels->getPanel(name).empty()) open.push_back(name);
    EXPECT_EQ(open, (std::vector<std::string>{"panel.game", "panel.intro"}));
    const auto* screens = panels->layerSprite(PanelManager::PANEL);
    ASSERT_EQ(screens->numChildren(), 2);
    // A panel that is no display object would become null in the cast and fail the comparison with
    // the layer's child.
    EXPECT_EQ(screens->getChildAt(0),
              dynamic_cast<platform::display::DisplayObject*>(panels->getPanel("panel.game").front().get()));
    EXPECT_EQ(screens->getChildAt(1),
              dynamic_cast<platform::display::DisplayObject*>(panels->getPanel("panel.intro").front().get()));

    // The controller began the session once and the music plays centred, at half volume, for ever;
    // no game play has begun before a difficulty is chosen.
    const auto& calls = analytics().manager()->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "beginSession"), 1);
    // rfind with position 0 matches at the beginning of the call alone, so parameters after the
    // name do not matter.
    for (const auto& call : calls) EXPECT_EQ(call.rfind("beginGamePlay", 0), std::string::npos) << call;
    const auto music =
        context->getRealization<core::sounds::soundManager::ISoundManager>()->getSound("backgroundMusic");
    ASSERT_TRUE(music);
    // Must hold before front() is read, and also shows that the music was started once and not
    // twice over.
    ASSERT_EQ(music->numChannels(), 1);
    const auto& channel = *music->channels().front();
    EXPECT_EQ(channel.volume(), 0.5);
    EXPECT_EQ(channel.numLoops(), -1);
    ASSERT_TRUE(channel.channel());
    EXPECT_EQ(channel.channel()->soundTransform().pan, 0);
}

TEST(StartupTest, TheIntroOffersToResumeOnlyAStoredGameThatCanBeRead)
{
    // The path is joined at compile time from the source directory, so the test does not depend on
    // the directory it is run from.
    std::ifstream golden(TAVVIX_SOURCE_DIR "/tests/game/gameplay/controller/saved_game_golden.json", std::ios::binary);
    std::stringstream saved;
    saved << golden.rdbuf();
    // A file that cannot be opened gives an empty text. Stopping here keeps the "a saved game"
    // case from being run without a saved game.
    ASSERT_FALSE(saved.str().empty());
    struct Case {
        const char* what;
        std::optional<platform::storage::StoreValue> stored;
        bool showRestore;
        std::string page;
    };
    // The third case has something under the key, but the JSON breaks off in the middle. It must
    // lead to the same page as an empty store, so the mere presence of a key is not enough for the
    // offer.
    const std::vector<Case> cases = {{"nothing stored", std::nullopt, false, "IntroSelectDifficultyPage"},
                                     {"a saved game", saved.str(), true, "IntroContinuePrevSessionPage"},
                                     {"text that is not JSON", "{\"user\":", false, "IntroSelectDifficultyPage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so each case has its own application and the rig is destroyed
        // before the next one starts.
        const auto rig = startedWith(setting::StorageItemKey::PROGRESS, c.stored);
        ASSERT_TRUE(rig);
        const auto intro =
            Application::context()->getRealization<core::panels::panelManager::IPanelManager>()->getPanel(
                "panel.intro");
        ASSERT_EQ(intro.size(), 1u);
        // The pointer form of any_cast gives null for another type, where the reference form would
        // throw.
        const auto* data = std::any_cast<ui::guimanager::event::IntroPanelData>(&intro.front()->data());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->showRestore, c.showRestore);
        // "pageView " is nine characters long, so substr(9) leaves just the page's name. Comparing
        // the whole list also catches a second page view.
        std::vector<std::string> pages;
        for (const auto& call : analytics().manager()->calls())
            if (call.rfind("pageView ", 0) == 0) pages.push_back(call.substr(9));
        EXPECT_EQ(pages, std::vector<std::string>{c.page});
    }
}

namespace {

void removeFile(const fs::path& tree, const std::string& path)
{
    // remove() returns false for a path that does not exist, so a mistyped name fails here instead
    // of leaving the tree unchanged.
    ASSERT_TRUE(fs::remove(tree / path)) << path;
}

void replaceFile(const fs::path& tree, const std::string& path, const std::string& text)
{
    // Opening the stream would create a missing file, and the row would then test nothing. The
    // check makes sure a real data file is being replaced.
    ASSERT_TRUE(fs::exists(tree / path)) << path;
    // The stream is a temporary and closes at the end of the statement, so the text is written out
    // before the start reads it.
    std::ofstream(tree / path, std::ios::binary | std::ios::trunc) << text;
}

// Special files in a data file's place: the start must neither hang nor read without end.
void replaceWithFifo(const fs::path& tree, const std::string& path)
{
    // mkfifo does not overwrite: the name has to be free, or the call fails.
    removeFile(tree, path);
    // An ordinary open for reading waits on a FIFO until someone opens it for writing, which
    // nobody does here. A start that simply opened it would hang.
    ASSERT_EQ(::mkfifo((tree / path).c_str(), 0600), 0) << path;
}

void replaceWithEndlessDevice(const fs::path& tree, const std::string& path)
{
    removeFile(tree, path);
    // /dev/zero delivers bytes without end, so a reader waiting for the end of the file would
    // never finish. The link also shows that the check has to look at what the name leads to.
    fs::create_symlink("/dev/zero", tree / path);
}

void growPastTheCap(const fs::path& tree, const std::string& path)
{
    // One byte over the limit is the smallest size that has to be refused. resize_file throws when
    // the file is missing, so a wrong path cannot pass unnoticed.
    fs::resize_file(tree / path, platform::base::LocalFile::MAX_DATA_BYTES + 1);  // sparse: no disk used
}

}  // namespace

// Each row damages one thing in a tree of its own, starts the application and expects a single
// failure with the right phase and a message that names the file. Some rows need that message to
// say what is wrong as well. The start must then stay quiet, so a failure that is reported twice
// or goes on causing errors is caught too.
TEST(StartupTest, EveryFailedStartEndsInOneFatalReportNamingTheFile)
{
    const std::string fonts = "assetsPlatformSpecific/textures/1x/fonts/";
    // edit changes the data tree before the start reads it. path is a piece of the expected
    // message and not always a plain path: later rows put words such as "is not XML" behind it.
    struct Row {
        const char* what;
        std::string phase;
        std::string path;  // named in the message
        std::function<void(const fs::path&)> edit;
        std::string problem = {};  // also named in the message, when set
    };
    // The phase depends on the step that notices the damage, not on the file alone. settings.txt
    // shows both: as a link to a device it fails in the preload that reads it, while as broken
    // JSON it loads and then fails in the action that parses it.
    std::vector<Row> rows = {
        {"no shared manifest", "preload", "assets/config/assets.xml",
         [](const fs::path& t) { removeFile(t, "assets/config/assets.xml"); }},
        {"no sound settings", "preload", "assets/config/sounds.xml",
         [](const fs::path& t) { removeFile(t, "assets/config/sounds.xml"); }},
        {"no platform manifest", "preload", "assetsPlatformSpecific/config/assets.xml",
         [](const fs::path& t) { removeFile(t, "assetsPlatformSpecific/config/assets.xml"); }},
        {"a manifest that is not XML", "preload", "assetsPlatformSpecific/config/assets.xml",
         [](const fs::path& t) { replaceFile(t, "assetsPlatformSpecific/config/assets.xml", "<assets><asset"); }},
        {"a missing font", "preload", fonts + "CenturyGothicBlueSmall.xml",
         [&](const fs::path& t) { removeFile(t, fonts + "CenturyGothicBlueSmall.xml"); }},
        {"a missing layout", "preload", "assetsPlatformSpecific/config/gui/IntroPanel.xml",
         [](const fs::path& t) { removeFile(t, "assetsPlatformSpecific/config/gui/IntroPanel.xml"); }},
        {"settings that are not JSON", "action", "assets/config/settings.txt",
         [](const fs::path& t) { replaceFile(t, "assets/config/settings.txt", "{\"multipliers\": ["); }},
        {"a player list without a two-letter word", "action", "assets/config/user_words.txt",
         [](const fs::path& t) { replaceFile(t, "assets/config/user_words.txt", "cat\ndog\nhouse\n"); }},
        {"no atlas image", "action", "gameAtlas0.png",
         [](const fs::path& t) { removeFile(t, "assetsPlatformSpecific/textures/1x/gameAtlas0.png"); }},
        {"an atlas description that is not XML", "action", "gameAtlas0.xml",
         [](const fs::path& t) {
             // The file is there and can be read, but its tag never closes, so the failure has to
             // come from parsing.
             replaceFile(t, "assetsPlatformSpecific/textures/1x/gameAtlas0.xml", "<TextureAtlas");
         }},
        {"no English texts", "modules", "en-US/localization.xml",
         [](const fs::path& t) { removeFile(t, "assetsPlatformSpecific/data/locale/en-US/localization.xml"); }},
        {"a FIFO as the shared manifest", "preload", "assets/config/assets.xml",
         [](const fs::path& t) { replaceWithFifo(t, "assets/config/assets.xml"); }, "not a regular file"},
        {"a FIFO as a word list", "preload", "assets/config/user_words.txt",
         [](const fs::path& t) { replaceWithFifo(t, "assets/config/user_words.txt"); }, "not a regular file"},
        {"a link to an endless device as the settings", "preload", "assets/config/settings.txt",
         [](const fs::path& t) { replaceWithEndlessDevice(t, "assets/config/settings.txt"); }, "not a regular file"},
        {"a word list grown past the cap", "preload", "assets/config/opponent_words.txt",
         [](const fs::path& t) { growPastTheCap(t, "assets/config/opponent_words.txt"); }, "larger than"},
    };
    // Damaged rather than missing: each layout not XML, the intro and the game screen without
    // their elements, and English without texts.
    std::vector<Row> damaged;
    // Goes through the game's own list of layouts, so a layout added there is tested without a
    // change here.
    for (const auto& layout : app::GameLayouts::all()) {
        // Captured by value below, because the edit runs long after this turn of the loop and its
        // variables are over.
        const std::string path = setting::AssetsHelper::getGUIConfigPath(layout.file);
        damaged.push_back({"a layout that is not XML", "game", path + " is not XML",
                           [path](const fs::path& t) { replaceFile(t, path, ""); }});
    }
    // These layouts are valid XML and so pass the parser. The failure has to come from the search
    // for an element, and the expected text stops at the opening quote because the element's name
    // is left open.
    for (const auto* file : {&setting::AssetsHelper::GUI_INTROPANEL_XML, &setting::AssetsHelper::GUI_GAMEPANEL_XML}) {
        const std::string path = setting::AssetsHelper::getGUIConfigPath(*file);
        damaged.push_back({"a layout without elements", "game", path + " has no element '",
                           [path](const fs::path& t) { replaceFile(t, path, "<ui/>"); }});
    }
    // Copying the pointer into the edit is enough: the literals it points to live as long as the
    // program.
    for (const char* texts : {"", "<Localization><Texts/></Localization>"}) {
        damaged.push_back({"English without texts", "game", "en-US/localization.xml hold none of the game's texts",
                           [texts](const fs::path& t) {
                               replaceFile(t, "assetsPlatformSpecific/data/locale/en-US/localization.xml", texts);
                           }});
    }
    // A second language without texts over an empty English: the report names both files.
    damaged.push_back(
        {"English and a second language without texts", "game", "en-EN/localization.xml and ", [](const fs::path& t) {
             const std::string none = "<Localization><Texts/></Localization>";
             replaceFile(t, "assetsPlatformSpecific/data/locale/en-US/localization.xml", none);
             // The folder is not part of the tree, as the ordinary start shows by failing to load
             // that locale, so it has to be made before the file can be written.
             fs::create_directories(t / "assetsPlatformSpecific/data/locale/en-EN");
             std::ofstream(t / "assetsPlatformSpecific/data/locale/en-EN/localization.xml") << none;
         }});
    // A list with nothing but a line break still loads, so the preload passes and the action that
    // builds the word tree is the one to fail.
    damaged.push_back({"an opponent list without words", "action",
                       "assets/config/opponent_words.txt gives no word tree",
                       [](const fs::path& t) { replaceFile(t, "assets/config/opponent_words.txt", "\n"); }});
    // fonts is captured by reference here, which works because it is declared in the test itself
    // and outlives the rows.
    damaged.push_back(
        {"a font description that is not one", "action", fonts + "CenturyGothicBlueSmall.xml is not a font description",
         [&](const fs::path& t) { replaceFile(t, fonts + "CenturyGothicBlueSmall.xml", "<font><info"); }});
    rows.insert(rows.end(), damaged.begin(), damaged.end());
    for (const Row& row : rows) {
        // Adds the row's description to any failure in this turn; the assertions are the same for
        // the whole table and would not tell the rows apart.
        SCOPED_TRACE(std::string(row.what) + ": " + row.path);
        StartupRig::Options options;
        // Has to be set before the rig is built from the options.
        options.editTree = row.edit;
        StartupRig rig(options);
        // True means that the start came to an end, well or badly. False would mean that it did
        // neither.
        ASSERT_TRUE(rig.start()) << "neither started nor failed";
        ASSERT_EQ(rig.failures.size(), 1u);
        // A start stopped in the wrong phase fails here even when its message names the right
        // file.
        EXPECT_EQ(rig.failures[0].first, row.phase);
        EXPECT_NE(rig.failures[0].second.find(row.path), std::string::npos) << rig.failures[0].second;
        // Rows that give no problem pass, since searching for a default, empty text succeeds at
        // position 0.
        EXPECT_NE(rig.failures[0].second.find(row.problem), std::string::npos) << rig.failures[0].second;
        EXPECT_FALSE(rig.application()->game());
        // A failure in the game's creation comes before any screen opens.
        EXPECT_EQ(bool(rig.gameParameters), row.phase == "game");
        // Quiet from then on: nothing more is reported and nothing escapes a callback.
        rig.stepFrames(30);
        // Thirty further frames give a callback left running the chance to report again; the count
        // must still be one.
        EXPECT_EQ(rig.failures.size(), 1u);
        EXPECT_FALSE(rig.traces.contains("Error :: "));
        // The marker appears in the trace for the "game" rows alone, so the earlier phases must
        // stop before the game's creation begins.
        EXPECT_EQ(rig.traces.contains("--- Game instance creation started ---"), row.phase == "game");
    }
}

// The game screen opens before the intro; when the intro cannot be made, the game screen must not
// outlive the controller it reads (the rig's end destroys the application as main does).
TEST(StartupTest, AScreenFlowThatFailsHalfWayLeavesNoScreenBehind)
{
    StartupRig rig;
    // Attached by hand and not run through start(), because the intro's class has to be replaced
    // while the start is still under way.
    rig.starter().attachTo(rig.stage());
    ASSERT_TRUE(rig.configurator);
    // Takes the intro's place under its key with a factory that throws. The return type is spelled
    // out because a body without a return statement would be deduced as void.
    rig.configurator->addRealizationWithStringKey(
        ui::guimanager::event::PanelNames::PANEL_INTRO,
        core::panels::panelManager::PanelClass{[](core::IApplicationContext*) -> std::shared_ptr<core::panels::Panel> {
            throw std::runtime_error("the intro cannot be made");
        }});
    // Waits for either outcome, so an unexpected success also ends the wait and is then caught by
    // the checks below.
    ASSERT_TRUE(rig.stepUntil([&] { return rig.application()->game() || !rig.failures.empty(); }));
    ASSERT_EQ(rig.failures.size(), 1u);
    // The exception's own text must arrive unchanged, under the phase "game".
    EXPECT_EQ(rig.failures[0], (StartupRig::Failure{"game", "the intro cannot be made"}));
    using core::panels::panelManager::PanelManager;
    const auto panels = std::dynamic_pointer_cast<PanelManager>(
        Application::context()->getRealization<core::panels::panelManager::IPanelManager>());
    ASSERT_TRUE(panels);
    // The game screen joins this layer before the intro's turn comes, so an empty layer means that
    // it was taken off again after the failure.
    EXPECT_EQ(panels->layerSprite(PanelManager::PANEL)->numChildren(), 0);
    EXPECT_FALSE(rig.application()->game());
}

TEST(StartupTest, AMissingSoundOrFallbacksFileDoesNotStopTheStart)
{
    const std::string sound = "assets/sounds/ButtonClick.mp3";
    // Two ways to lose one sound: no file at all, and a file that can be read but not decoded.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> sounds = {
        {"missing", [&](const fs::path& t) { removeFile(t, sound); }},
        {"not a sound", [&](const fs::path& t) { replaceFile(t, sound, "not a sound at all"); }}};
    for (const auto& [what, edit] : sounds) {
        SCOPED_TRACE(what);
        StartupRig::Options options;
        options.editTree = edit;
        StartupRig rig(options);
        ASSERT_TRUE(rig.start());
        // A lost sound goes into errorLog and not into failures, which is kept for what stops the
        // start.
        EXPECT_TRUE(rig.failures.empty());
        EXPECT_TRUE(rig.application()->game());
        // The report's first line, the one stderr shows, names the file.
        const bool reported = std::any_of(rig.errorLog.begin(), rig.errorLog.end(), [&](const std::string& report) {
            // Without a line break find() gives npos, and substr then takes the whole report, so a
            // report of one line works too.
            const std::string line = report.substr(0, report.find('\n'));
            return line.find(sound) != std::string::npos;
        });
        EXPECT_TRUE(reported) << (rig.errorLog.empty() ? "" : rig.errorLog.front());
    }
    {
        StartupRig::Options options;
        // Here the start merely has to succeed; no report about the file is asked for.
        options.editTree = [](const fs::path& t) { removeFile(t, "assetsPlatformSpecific/data/locale/fallbacks.xml"); };
        StartupRig rig(options);
        ASSERT_TRUE(rig.start());
        EXPECT_TRUE(rig.failures.empty());
        EXPECT_TRUE(rig.application()->game());
    }
}

TEST(StartupTest, TheFullScreenHeightChoosesTheTextureFolderAndTheAtlases)
{
    struct Case {
        int fullScreenHeight;
        const char* folder;
        bool secondAtlas;
    };
    // The two heights lie on either side of the limit: 1536 is the first to take the 2x folder,
    // and 1535 still takes 1x.
    for (const Case c : {Case{1536, "textures/2x/", true}, Case{1535, "textures/1x/", false}}) {
        SCOPED_TRACE(c.fullScreenHeight);
        StartupRig::Options options;
        options.fullScreenHeight = c.fullScreenHeight;
        StartupRig rig(options);
        ASSERT_TRUE(rig.start());
        ASSERT_TRUE(rig.failures.empty()) << rig.failures.front().second;
        auto tm = Application::context()->getRealization<core::assets::textureManager::ITextureManager>();
        const std::string folder = std::string("assetsPlatformSpecific/") + c.folder;
        EXPECT_TRUE(tm->isTextureAtlas(folder + "gameAtlas0.png"));
        // Compared with the expected value and not just tested for true, so the 1x start must also
        // not have a second atlas.
        EXPECT_EQ(tm->isTextureAtlas(folder + "gameAtlas1.png"), c.secondAtlas);
    }
}

TEST(StartupTest, TheStoredMuteChoiceDecidesEffectsAndMusicAtStart)
{
    struct Case {
        const char* what;
        std::optional<platform::storage::StoreValue> stored;
        bool muted;
    };
    // The number 1 and the text "1" mute; the other values leave the sound on. The fraction shows
    // that 1.5 is not cut down to 1, and the list that a 1 inside it does not count.
    const std::vector<Case> cases = {{"nothing stored", std::nullopt, false},
                                     {"1", 1, true},
                                     {"0", 0, false},
                                     {"the text 1", "1", true},
                                     {"another text", "yes", false},
                                     {"a fraction", 1.5, false},
                                     {"a list", platform::storage::StoreValue::array({1}), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rig = startedWith(setting::StorageItemKey::SOUND_MUTE, c.stored);
        ASSERT_TRUE(rig);
        auto sm = Application::context()->getRealization<core::sounds::soundManager::ISoundManager>();
        // Types 0 and 1 follow the stored choice together, while type 2 stays audible in each
        // case.
        EXPECT_EQ(sm->isSoundTypeMuted(0), c.muted);
        EXPECT_EQ(sm->isSoundTypeMuted(1), c.muted);
        EXPECT_FALSE(sm->isSoundTypeMuted(2));
        // Back from the background, the stored choice decides again, not the pause's silence.
        rig->stage().setActive(false);
        // Going to the background silences the sound whatever was stored. For "0" the answer
        // therefore goes from false to true and back to false, and for "1" it stays true, so a
        // return that simply unmuted would fail.
        EXPECT_TRUE(sm->isSoundTypeMuted(0));
        rig->stage().setActive(true);
        EXPECT_EQ(sm->isSoundTypeMuted(0), c.muted);
        EXPECT_EQ(sm->isSoundTypeMuted(1), c.muted);
    }
}

TEST(StartupTest, DeactivationPausesOnlyARunningGameOnceAndTheBusHearsIt)
{
    StartupRig rig;
    rig.stage().setActive(false);  // before the game: nothing happens
    ASSERT_TRUE(rig.start());
    // Owned by the application, so the reference is good for as long as the rig lives.
    auto& game = *rig.application()->game();
    // The window was in the background when the game came: the new game is paused at once.
    EXPECT_TRUE(game.isPaused());
    auto sm = Application::context()->getRealization<core::sounds::soundManager::ISoundManager>();
    // The pause made at the game's creation has to silence the sound as well, just as a later one
    // does.
    EXPECT_TRUE(sm->isSoundTypeMuted(1));

    auto bus = Application::context()->getRealization<core::eventbus::IVelEventBus>();
    // Listening begins after the first pause, so the list starts with the activation that follows
    // and not with anything sent during the start.
    std::vector<std::string> heard;
    for (const auto& type : {core::app::ApplicationEvent::ACTIVATE_APP, core::app::ApplicationEvent::DEACTIVATE_APP})
        bus->addEventListener(type, [&heard](platform::events::Event& event) { heard.push_back(event.type()); });

    rig.stage().setActive(true);
    EXPECT_FALSE(game.isPaused());
    EXPECT_FALSE(sm->isSoundTypeMuted(1));
    // One minimise sends both focus-lost and minimised: one pause.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The first event pauses the game, so the second finds it paused already and must change
    // nothing.
    rig.stage().handleEvent(event);
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    rig.stage().handleEvent(event);
    EXPECT_TRUE(game.isPaused());
    // Two entries and not three: the second window event must not reach the bus as another
    // deactivation.
    EXPECT_EQ(heard, (std::vector<std::string>{"event.app.activateApp", "event.app.deactivateApp"}));

    // No game play has begun: analytics hears no pause or resume with an empty id.
    for (const auto& call : analytics().manager()->calls()) {
        // Searches the whole call and not just its beginning, so the name is found wherever it
        // stands.
        EXPECT_EQ(call.find("pauseGamePlay"), std::string::npos) << call;
        EXPECT_EQ(call.find("resumeGamePlay"), std::string::npos) << call;
    }
    EXPECT_EQ(analytics().manager()->calls().front(), "beginSession");
}

TEST(StartupTest, TheProgressScreenIsDrawnAboveTheGpuLayerWhileLoading)
{
    StartupRig rig;
    // Stepped by hand, since start() would run to the end and the progress view would be gone by
    // then.
    rig.starter().attachTo(rig.stage());
    // The sound action's trace line marks a moment when loading is under way but the later actions
    // are still to come, so the progress view must be on the stage.
    ASSERT_TRUE(rig.stepUntil([&] { return rig.traces.contains("--- Preloader action execution. Sound Manager"); }));
    ASSERT_EQ(rig.stage().children().size(), 1u);
    auto* view = dynamic_cast<core::app::ApplicationView*>(Application::view().get());
    ASSERT_NE(view, nullptr);
    // A few more frames let the view be drawn into the target before its pixels are read.
    rig.stepFrames(3);
    auto& target = view->gpuLayer()->target();
    // Leaves a picture in the build directory for looking at by eye; failing to write it fails the
    // test.
    ASSERT_TRUE(target.savePng(TAVVIX_BINARY_DIR "/startup-progress.png"));
    // The logo's tiles are ivory, far from the night-blue background around them; the row
    // crosses the tiles' middle, below the clear top of the logo's picture.
    const int logoRow = int(1280 * ApplicationPreloaderView::LOGO_TOP) + 50;
    int ivory = 0;
    // Takes bits 16 to 23 of each pixel across the row. A pixel 0xFFF0E6D0 gives 0xF0, which is
    // 240 and counts as ivory; a dark one with 0x14 there gives 20 and does not.
    for (int x = 0; x < 720; ++x) ivory += ((target.pixel(x, logoRow) >> 16) & 0xFF) > 200;
    EXPECT_GT(ivory, 100);
    // A point near the corner lies on the background, so a picture that was bright all over would
    // pass the count above but fail here.
    EXPECT_LT((target.pixel(4, 4) >> 16) & 0xFF, 80u);
    // Lets the start finish, to show that the view seen above is taken off the stage at the end.
    ASSERT_TRUE(rig.stepUntil([&] { return rig.application()->game() || !rig.failures.empty(); }));
    EXPECT_TRUE(rig.stage().children().empty());
}

TEST(StartupTest, WithoutActionResultsTheGameStillGetsTheContextAndTheRoot)
{
    StartupRig::Options options;
    options.withoutActions = true;
    StartupRig rig(options);
    // The result is not looked at; the test is about the parameters the game is given.
    rig.start();
    ASSERT_TRUE(rig.gameParameters);
    // The ordinary start has two more keys, both from ParseDictionaryAction. These two are added
    // whether or not an action delivered anything.
    EXPECT_EQ(keysOf(*rig.gameParameters),
              (std::set<std::string>{"game.parameter.appContext", "game.parameter.gpuRoot"}));
}

TEST(StartupTest, EveryStartHasAnAnalyticsSessionOfItsOwn)
{
    // The rig lives inside the lambda, so the first application is gone before the second starts.
    // The id is returned as a string of its own, because info belongs to the application that ends
    // here.
    const auto sessionOfAStart = [] {
        StartupRig rig;
        EXPECT_TRUE(rig.start());
        const auto* info = Application::context()->getInitParameters()->get<core::analytic::TAInfo>("trellanAnalytic");
        return info ? info->sessionInfo()->sessionId().value_or("") : "";
    };
    const std::string first = sessionOfAStart(), second = sessionOfAStart();
    // The lengths are checked first, so that a missing id, which comes back empty, is reported as
    // such and not just as a difference between the two.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(second.size(), 36u);
    EXPECT_NE(first, second);
}
