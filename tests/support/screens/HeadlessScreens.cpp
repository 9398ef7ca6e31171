/*
 * Runs the game's screens on a headless render target and plays them through touches, as a user
 * would. The constructor fills the context with the services the screens look up; start() then
 * builds the panels, the controller's game and the screen flow, and stop() takes them down again
 * while the context and the world remain. Helpers find an element or tile, work out its centre on
 * the stage and send touches there. Others read the flow's state, edit a saved game or write the
 * stage to an image.
 */
#include "support/screens/HeadlessScreens.h"

#include "app/ScreenClasses.h"
#include "core/fsm/DefaultFSMFactory.h"
#include "core/panels/Panel.h"
#include "core/ui/components/textfield/VelBitmapFont.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "game/gameplay/bag/SymbolView.h"
#include "game/gameplay/bag/SymbolsBagView.h"
#include "game/gameplay/controller/GameplayViewFactory.h"
#include "platform/display/StageRenderer.h"
#include "setting/AssetsHelper.h"
#include "setting/PlatformSpecificUIConstants.h"
#include "ui/guimanager/event/PanelNames.h"

#include <algorithm>

#include <fstream>
#include <functional>
#include <sstream>

namespace support::screens {

namespace {

using ::core::ui::components::textfield::VelBitmapFont;
using ::core::ui::components::textfield::VelTextField;
using platform::display::TouchPhase;
using setting::AssetsHelper;

const std::string GAME_DIR = TAVVIX_GAME_DIR;
// Built from GAME_DIR, which must stay above it, since constants in one file are initialised in
// order.
const std::string TEXTURES = GAME_DIR + "/assetsPlatformSpecific/textures/1x";

// A file that cannot be opened reads as "", which registerFonts() relies on to skip it.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Searches depth first, starting with the root itself, so when several objects share a name the
// earliest in child order is found.
platform::display::DisplayObject* findNamed(platform::display::DisplayObject& root, const std::string& name)
{
    if (root.name() == name) return &root;
    auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(&root);
    if (!container) return nullptr;
    for (int i = 0; i < container->numChildren(); ++i)
        if (auto* found = findNamed(*container->getChildAt(i), name)) return found;
    return nullptr;
}

}  // namespace

HeadlessScreens::HeadlessScreens(std::uint64_t seed, const std::vector<std::string>& userWords,
                                 const std::vector<std::string>& opponentWords)
    : target(platform::render::RenderTarget::headless(WIDTH, HEIGHT)),
      gpu(target->renderer()),
      world(seed, userWords, opponentWords),
      textures(std::make_shared<ScreenTextures>(TEXTURES, true)),
      files(std::make_shared<ScreenFiles>(GAME_DIR)),
      ads(std::make_shared<ScreenFakeAdRequester>(world.sound->played)),
      pools(std::make_shared<::core::poolmanager::DefaultPoolManagerImplementation>()),
      stage(std::make_shared<platform::display::Stage>(WIDTH, HEIGHT)),
      touches(*stage)
{
    auto& context = *world.context;
    context.add<::core::fsm::IFSMFactory>(::core::fsm::DefaultFSMFactory::create(world.bus, pools));
    context.add<::core::assets::textureManager::ITextureManager>(textures);
    context.add<::core::assets::fileManager::IFileManager>(files);
    context.add<::ui::adrequester::IAdRequester>(ads);
    context.add<::game::gameplay::controller::IGameplayViewFactory>(
        std::make_shared<::game::gameplay::controller::GameplayViewFactory>(textures, world.sound, world.bus, 1));
    gui = std::make_shared<::core::ui::guiSystem::GuiBuilder>(&context, textures, world.texts);
    context.add<::core::ui::guiSystem::IGuiBuilder>(gui);
    for (const auto& [name, panelClass] : ::app::ScreenClasses::all()) context.addNamed(name, panelClass);
    // Comes after the textures exist, because the fonts are built with a pointer to them.
    registerFonts();
}

HeadlessScreens::~HeadlessScreens()
{
    stop();
    // Fonts are registered through static calls on VelTextField, outside this object, and were
    // built with a bare pointer to its textures. They are taken out here, after stop() has removed
    // the screens and before the members go.
    for (const auto& font : _fonts) VelTextField::unregisterBitmapFont(font, false);
}

void HeadlessScreens::registerFonts()
{
    for (const auto* face :
         {&AssetsHelper::FONT_BIG_WHITE, &AssetsHelper::FONT_SMALL_WHITE, &AssetsHelper::FONT_BIG_BLUE,
          &AssetsHelper::FONT_SMALL_BLUE, &AssetsHelper::FONT_BIG_WHITE_BOLD, &AssetsHelper::FONT_BIG_YELLOW_BOLD,
          &AssetsHelper::FONT_BIG_WHITE_BOLD_STROKE, &AssetsHelper::FONT_BLUE_SMALL_BOLD_NUMBERS,
          &AssetsHelper::FONT_LIGHT_BLUE_SMALL_BOLD_NUMBERS, &AssetsHelper::FONT_RED_SMALL_BOLD_NUMBERS}) {
        const std::string xml = readFile(TEXTURES + "/fonts/" + *face + ".xml");
        if (xml.empty()) continue;
        _fonts.push_back(
            VelTextField::registerBitmapFont(std::make_shared<VelBitmapFont>(textures.get(), "font/", xml)));
    }
}

void HeadlessScreens::registerScreen(const std::string& panelName, ::core::panels::panelManager::PanelClass panelClass)
{
    world.context->addNamed(panelName, std::move(panelClass));
}

// The order matters: the panel manager is in the context before the game and the flow start, and
// the flow dereferences world.controller, which stop() resets, so world.start() has to run before
// it.
void HeadlessScreens::start()
{
    panels = std::make_shared<::core::panels::panelManager::PanelManager>(world.context.get());
    panels->setDisplayContainer(*stage, WIDTH, HEIGHT);
    world.context->add<::core::panels::panelManager::IPanelManager>(panels);
    world.start();
    flow = std::make_unique<::ui::guimanager::GUIManager>(world.context, *world.controller);
}

// The flow goes first, since it was given the controller that is reset further down. It may be
// null, because the destructor also comes here when start() never ran or stop() already did.
void HeadlessScreens::stop()
{
    if (flow) flow->destroy();
    flow.reset();
    stage->removeChildren(0, -1, true);
    world.context->add<::core::panels::panelManager::IPanelManager>(nullptr);
    panels.reset();
    world.controller.reset();
    // The main juggler is shared by the whole process, so animations left in it would carry over
    // into the next start.
    platform::animation::Juggler::main().purge();
}

// Acts like closing and reopening the game: the world stays, so a game saved in it can be resumed
// afterwards.
void HeadlessScreens::rebuild()
{
    stop();
    start();
}

void HeadlessScreens::tap(double x, double y)
{
    press(x, y);
    release(x, y);
}

void HeadlessScreens::press(double x, double y)
{
    touches.process(0, TouchPhase::Began, x, y);
}

void HeadlessScreens::move(double x, double y)
{
    touches.process(0, TouchPhase::Moved, x, y);
}

void HeadlessScreens::release(double x, double y)
{
    touches.process(0, TouchPhase::Ended, x, y);
}

::game::gameplay::bag::SymbolsBagView& HeadlessScreens::rack()
{
    // A view of another type throws std::bad_cast here.
    return dynamic_cast<::game::gameplay::bag::SymbolsBagView&>(*controller().bag().view());
}

platform::base::Point HeadlessScreens::slotCentre(int slot)
{
    auto* tile = rack().tileAt(slot);
    // An empty slot gives a point off the stage, and placeTile() and tapSlot() send their touches
    // there without checking.
    if (!tile) return {-1, -1};
    const auto bounds = tile->getBounds(stage.get());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// Takes the cell's corner from the board, so it needs no tile on the cell, and adds half a scaled
// tile width on both axes, treating tiles as square. A width of 40 at scale 0.5 would add 10.
platform::base::Point HeadlessScreens::cellCentre(int row, int column)
{
    const auto corner = controller().board().getSymbolGlobalCoordsAt(row, column);
    const double half =
        world.context->getRealization<::game::gameplay::controller::IGameplayViewFactory>()->scaleFactor() *
        setting::PlatformSpecificUIConstants::TILE_WIDTH / 2.0;
    return {corner.x + half, corner.y + half};
}

void HeadlessScreens::placeTile(int slot, int row, int column)
{
    constexpr int MOVES = 4;
    // Both ends are worked out before the press, because the drag itself moves the tile.
    const auto from = slotCentre(slot);
    const auto to = cellCentre(row, column);
    press(from.x, from.y);
    // Moves in even steps that end exactly on the target: from x 100 to 180 it passes 120, 140,
    // 160 and 180.
    for (int step = 1; step <= MOVES; ++step)
        move(from.x + (to.x - from.x) * step / MOVES, from.y + (to.y - from.y) * step / MOVES);
    release(to.x, to.y);
    advance(300);
}

void HeadlessScreens::tapSlot(int slot)
{
    const auto at = slotCentre(slot);
    tap(at.x, at.y);
}

// Tries ordered pairs of rack slots until their letters form one of SMALL_WORDS, then lays them
// left to right from the given cell and taps submit. True means that the button was found, not
// that the word was accepted; false without a touch means that no pair fits.
bool HeadlessScreens::playTwoLetterWord(int row, int column)
{
    const auto rack = controller().bag().symbols();
    for (size_t first = 0; first < rack.size(); ++first)
        for (size_t second = 0; second < rack.size(); ++second) {
            // Compares slots, not letters, so a word with a double letter needs two tiles of it.
            if (first == second ||
                std::find(SMALL_WORDS.begin(), SMALL_WORDS.end(), rack[first] + rack[second]) == SMALL_WORDS.end())
                continue;
            // Laying the first tile leaves the other slots where they are.
            placeTile(static_cast<int>(first), row, column);
            placeTile(static_cast<int>(second), row, column + 1);
            return tapButton(::ui::guimanager::event::PanelNames::PANEL_GAME, "btn_submit");
        }
    return false;
}

// Plays into a fresh easy game to get a genuine save, lets the caller edit its JSON, stores it and
// resumes it through the intro panel's "yes". It calls start() itself, so it belongs on an object
// that is not running.
void HeadlessScreens::resumeChanged(const std::function<void(nlohmann::json&)>& change)
{
    start();
    tapButton(::ui::guimanager::event::PanelNames::PANEL_INTRO, "easy");
    advance(FADE_MS);
    auto saved = nlohmann::json::parse(controller().serializeToJSON());
    change(saved);
    // Must come before rebuild(), so that the restarted game finds the changed save.
    world.store(saved.dump());
    rebuild();
    tapButton(::ui::guimanager::event::PanelNames::PANEL_INTRO, "yes");
    advance(FADE_MS);
}

// Empties the fund down to keep letters by moving the rest onto a board cleared of its earlier
// contents. Rows 4 to 8 stay empty, leaving the middle free for play. The eight rows used hold 104
// letters, so a fund larger than that plus keep stays above keep.
void HeadlessScreens::moveFundToBoard(nlohmann::json& saved, size_t keep)
{
    constexpr int SIZE = 13;
    auto& fund = saved["fund"];
    // Letters are taken from the back, so moving "*" to the front makes those the last to leave
    // the fund.
    std::stable_partition(fund.begin(), fund.end(), [](const nlohmann::json& letter) { return letter == "*"; });
    auto& board = saved["board"];
    board = nlohmann::json::array();
    for (int row = 0; row < SIZE; ++row) board.push_back(nlohmann::json::array());
    for (int row : {0, 1, 2, 3, 9, 10, 11, 12})
        for (int column = 0; column < SIZE && fund.size() > keep; ++column) {
            // Cells are appended from column 0 on, so a letter's place in the row's array is its
            // column. A fund of 90 with keep 7 moves 83: six full rows, then five letters in row
            // 11.
            board[row].push_back({{"value", fund.back()}});
            fund.erase(fund.size() - 1);
        }
}

bool HeadlessScreens::tapButton(const std::string& panelName, const std::string& elementName)
{
    auto* found = element(panelName, elementName);
    if (!found) return false;
    const auto bounds = found->getBounds(stage.get());
    // The tap goes through the touch processing rather than to a handler, so true only says that
    // the element exists, not that it reacted.
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    return true;
}

platform::display::DisplayObject* HeadlessScreens::element(const std::string& panelName,
                                                           const std::string& elementName) const
{
    const auto list = open(panelName);
    // Only the first open panel of that name is searched; a panel that is not open gives null.
    auto* root = list.empty() ? nullptr : dynamic_cast<platform::display::DisplayObject*>(list.front().get());
    return root ? findNamed(*root, elementName) : nullptr;
}

std::string HeadlessScreens::state() const
{
    return flow && flow->currentState() ? flow->currentState()->name() : "";
}

std::vector<std::shared_ptr<::core::panels::IPanel>> HeadlessScreens::open(const std::string& panelName) const
{
    // Before start() and after stop() there is no panel manager, and the list is empty.
    return panels ? panels->getPanel(panelName) : std::vector<std::shared_ptr<::core::panels::IPanel>>{};
}

std::vector<std::string> HeadlessScreens::analyticsLines(const std::string& start) const
{
    std::vector<std::string> lines;
    for (const auto& line : world.analytics->calls())
        if (line.starts_with(start)) lines.push_back(line);
    return lines;
}

// Draws the stage as it stands, without advancing time, and returns the path of the image in the
// build folder.
std::string HeadlessScreens::screenshot(const std::string& name)
{
    platform::display::StageRenderer renderer(*target);
    renderer.renderFrame(*stage);
    const std::string path = std::string(TAVVIX_BINARY_DIR) + "/" + name + ".png";
    target->savePng(path);
    return path;
}

}  // namespace support::screens
