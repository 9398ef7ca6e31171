// view_shot --game-dir GAME --out DIR
// Builds the game screen's layout and puts the real board, rack and keyboard views into it, on
// the shipped atlases and fonts: a restored board (the opponent's latest word red, older ones
// blue), this turn's tiles green with their preview scores, a blank chosen as K on the rack, the
// keyboard open with K highlighted, a highlight and the flying score caught mid-way. Writes
// DIR/1x/views.png and DIR/2x/views.png.
#include "screensheet/LayoutRig.h"

#include "atlaspacker/CommandLine.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/eventbus/EventBusProxy.h"
#include "core/ui/components/textfield/VelBitmapFont.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/Control.h"
#include "game/gameplay/bag/SymbolView.h"
#include "game/gameplay/bag/SymbolsBagView.h"
#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/intellect/WordsDictionary.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRenderer.h"
#include "platform/render/RenderTarget.h"
#include "setting/AssetsHelper.h"
#include "setting/config/GameSettings.h"
#include "ui/panel/gamepanel/KeyboardUI.h"
#include "ui/panel/gamepanel/KeyboardUIKey.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using setting::AssetsHelper;
using tools::screensheet::LayoutRig;

namespace {

// Throws when the file cannot be opened; main turns that into a message and exit code 1.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A sound manager that plays nothing.
class Silence : public core::sounds::soundManager::ISoundManager {
public:
    void initialize(pugi::xml_node, BatchPtr, std::shared_ptr<core::sounds::soundManager::ISoundLibrary>) override {}
    std::shared_ptr<core::sounds::soundManager::ISoundClip> getSound(const std::string&) override { return nullptr; }
    void addSound(SoundPtr, std::shared_ptr<core::sounds::soundManager::SoundClipParams>) override {}
    void removeSound(const std::string&) override {}
    int getNumSounds(int) const override { return 0; }
    std::shared_ptr<core::sounds::soundManager::ISoundClipChannel> playSound(const std::string&, double, double, int,
                                                                             double, Callback, Callback) override
    {
        // No channel is handed back and both callbacks are dropped, so nothing that waits for a
        // sound to finish will be called.
        return nullptr;
    }
    void stopSound(const std::string&) override {}
    void pauseSound(const std::string&) override {}
    void resumeSound(const std::string&) override {}
    void stopAllSounds(int) override {}
    void pauseAllSounds(int) override {}
    void resumeAllSounds(int) override {}
    void toggleSoundType(int) override {}
    void muteSoundType(int, bool) override {}
    bool isSoundTypeMuted(int) const override { return false; }
    void setSoundTypeVolume(int, double) override {}
    double getSoundTypeVolume(int) const override { return 1; }
    void addSoundWithoutParams(SoundPtr, const std::string&, double) override {}
    void loadOtherSounds(BatchPtr) override {}
    void loadSoundsPack(int, BatchPtr) override {}
};

// Registers every face under its plain name in a registry shared by all text fields. The fonts
// hold a pointer to this rig's textures, so main has to unregister them before the rig goes away.
void registerFonts(LayoutRig& rig)
{
    const fs::path folder = fs::path(rig.gameDir()) / AssetsHelper::getFontConfigPath("");
    for (const std::string& face : AssetsHelper::FONTS)
        core::ui::components::textfield::VelTextField::registerBitmapFont(
            std::make_shared<core::ui::components::textfield::VelBitmapFont>(&rig.textures(), "font/",
                                                                             readFile(folder / (face + ".xml"))),
            face);
}

void addBackground(LayoutRig& rig, platform::display::Stage& stage)
{
    auto tile = rig.textures().getTextureInAtlas(AssetsHelper::BG_TILE);
    auto mask = rig.textures().getTextureInAtlas(AssetsHelper::BG_LIGHT);
    // Tiles step by one pixel less than their size, so neighbours overlap and no seam shows
    // between them. Without a tile texture the outer condition fails at once and the loop draws
    // nothing.
    for (double y = 0; tile && y < stage.stageHeight(); y += tile->height() - 1)
        for (double x = 0; x < stage.stageWidth(); x += tile->width() - 1) {
            auto image = std::make_shared<platform::display::Image>(tile);
            image->setPosition(x, y);
            stage.addChild(image);
        }
    if (!mask) return;
    auto vignette = std::make_shared<platform::display::Image>(mask);
    // Stretched over the whole stage and added after the tiles, so it lies above them but below
    // the screen, which drawViews adds later.
    vignette->setWidth(stage.stageWidth());
    vignette->setHeight(stage.stageHeight());
    stage.addChild(vignette);
}

// Rows of letters along a row: {row, column, letters, owner}.
nlohmann::json restoredBoard()
{
    struct Word {
        int row, column;
        std::string letters, owner;
    };
    // "stone" fills columns 4 to 8 of row 6, which puts its t at column 5, where this turn's word
    // starts. "quiz" fills columns 7 to 10 of row 4.
    const Word words[] = {{6, 4, "stone", "user"}, {4, 7, "quiz", "opponent"}};
    nlohmann::json rows = nlohmann::json::array();
    // One entry per board row, matching the 13 given to BoardData; rows without letters stay empty
    // arrays.
    for (int row = 0; row < 13; ++row) rows.push_back(nlohmann::json::array());
    // Rows grow only as far as needed: setting column 7 of an empty row first adds eight nulls, 0
    // to 7, and then replaces the last. A cell set twice keeps the later letter.
    const auto set = [&](int row, int column, const std::string& letter, const std::string& owner) {
        while (int(rows[row].size()) <= column) rows[row].push_back(nullptr);
        rows[row][column] = {{"value", letter}, {"owner", owner}};
    };
    for (const auto& word : words)
        for (std::size_t i = 0; i < word.letters.size(); ++i)
            set(word.row, word.column + int(i), std::string(1, word.letters[i]), word.owner);
    set(5, 7, "u", "opponent");  // the opponent's word runs down through the row
    set(7, 7, "n", "opponent");
    return rows;
}

// Builds one complete scene, draws a single frame and saves it. The order is fixed: views are
// attached and their animations started, the clock is moved on once, the frame is rendered and
// saved, and only then is the scene taken down.
void drawViews(LayoutRig& rig, platform::display::StageRenderer& renderer, const fs::path& file)
{
    const double s = rig.scaleFactor();
    const int width = int(LayoutRig::DESIGN_WIDTH * s);
    const int height = int(LayoutRig::DESIGN_HEIGHT * s);
    auto stage = std::make_shared<platform::display::Stage>(width, height, 0xFF00FF);
    addBackground(rig, *stage);
    auto screen = std::make_shared<platform::display::Sprite>();
    stage->addChild(screen);
    // Lays out the panel under the screen sprite and returns its nodes by name; the board, rack
    // and keyboard below are put into these nodes, so their names must match the layout's.
    const auto tree = rig.build("GamePanel", *screen);

    // The rig owns the texture manager, so this pointer has a deleter that does nothing. Nothing
    // that keeps a copy may use it after the rig is gone.
    std::shared_ptr<core::assets::textureManager::ITextureManager> tm(&rig.textures(), [](auto*) {});
    auto sm = std::make_shared<Silence>();
    auto bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
    // Reads the game's own settings file, so the bag and the multiplier scheme are those of the
    // game.
    const setting::config::GameSettings settings(
        readFile(fs::path(rig.gameDir()) / AssetsHelper::getConfigPath(AssetsHelper::GAME_SETTINGS_TXT)));
    game::gameplay::intellect::WordsDictionary costs("aa", "aa", settings.bag().symbolsCost());

    game::gameplay::board::BoardData data(13, 13, settings.getMultiplierSchemeById("0"), restoredBoard());
    auto board = std::make_shared<game::gameplay::board::BoardView>(tm, sm, bus, int(50 * s), int(50 * s), s);
    board->initialize(data);
    tree.at("grid_container")->addChild(board);
    // This turn: "toned" down from the t of "stone", and a letter on a multiplier cell.
    for (const auto& [row, column, letter] :
         std::vector<std::tuple<int, int, std::string>>{{7, 5, "o"}, {8, 5, "n"}, {9, 5, "e"}, {10, 5, "d"}}) {
        // The letter goes into the data first, because updateSymbolAt is given only the cell.
        data.at(row, column).setSymbol(letter);
        board->updateSymbolAt(row, column);
        board->setColorToTileAt(row, column, "green");
    }
    // Indexed by row, then column. It covers all five cells of the word going down, including the
    // t at row 6 that was already on the board, not just the four new tiles. The board receives
    // its address, and the plan stays in scope until the frame is saved.
    game::gameplay::board::UserScorePlan plan;
    plan[6][5] = {2, false, false};
    plan[7][5] = {2, false, false};
    plan[8][5] = {2, true, false};
    plan[9][5] = {2, false, true};
    plan[10][5] = {4, false, false};
    board->applyUserScorePlan(&plan);
    // The opponent's reply lands: its tiles fly in, its word highlights, its score flies off.
    data.at(3, 10).setSymbol("a");
    board->updateSymbolAt(3, 10, true);
    // Columns 7 to 10 of row 4 are the four letters of "quiz"; the letter added above sits over
    // its z.
    for (int column = 7; column <= 10; ++column) board->highlightSymbolAt(4, column, "red");
    board->showScoreAnimationAt(4, 8, 34, true);

    auto rack = std::make_shared<game::gameplay::bag::SymbolsBagView>(
        tm, sm, bus, std::vector<std::string>{"q", "a", "*", "r", "e", "s"}, 6, s);
    rack->setPosition(5 * s, 4 * s);
    tree.at("bag_container")->addChild(rack);
    // A tap on the blank selects it, and the keyboard gives it K.
    auto* blank = rack->tileAt(2);
    blank->showSelectionWild();
    rack->setValueToTileWithId("k", blank->id());

    // shared_from_this joins the ownership the node already has; a new shared_ptr made from its
    // raw address would delete it a second time.
    auto keyboardArea = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        tree.at("blank_selection")->shared_from_this());
    ui::panel::gamepanel::KeyboardUI keyboard(tm, sm, keyboardArea, true, s);
    keyboard.setX(20 * s);
    keyboard.setY(25 * s);
    // The position of a letter in KEY_ORDER serves as its index into keys(), so both must keep the
    // same order and k must be among them.
    keyboard.keys()[ui::panel::gamepanel::KeyboardUI::KEY_ORDER.find('k')]->select();

    // Moves the shared animation clock on by a fixed 0.35 seconds in one step instead of by real
    // time, so each run catches the animations at the same point. It has to follow every call that
    // starts an animation and come before the frame is drawn.
    platform::animation::Juggler::main().advanceTime(0.35);
    renderer.renderFrame(*stage);
    fs::create_directories(file.parent_path());
    // Saves what renderFrame has just drawn into the rig's target; a failed save is thrown so that
    // the run does not report success.
    if (!rig.target().savePng(file.string())) throw std::runtime_error("cannot write " + file.string());
    keyboard.destroy();
    // The juggler is shared by the whole process. Animations left in it would reach into the next
    // pass and act on views of this one.
    platform::animation::Juggler::main().purge();
}

}  // namespace

// Returns 0 when both pictures are written, 2 with the usage text when an option is empty, and 1
// when anything in the try block throws a standard exception, including bad arguments found while
// parsing.
int main(int argc, char** argv)
{
    try {
        const tools::atlaspacker::CommandLine line(argc, argv, {"--game-dir", "--out"});
        const std::string gameDir = line.get("--game-dir");
        const fs::path out = line.get("--out");
        if (gameDir.empty() || out.empty()) {
            std::cerr << "usage: view_shot --game-dir GAME --out DIR\n";
            return 2;
        }
        for (const auto& [scale, folder] : {std::pair{1.0, "1x"}, std::pair{3.0, "2x"}}) {
            // Each pass has its own rig, and everything drawn with it is local to the pass. The
            // renderer is declared after the rig whose target it uses, so it is destroyed first.
            LayoutRig rig(gameDir, scale);
            registerFonts(rig);
            platform::display::StageRenderer renderer(rig.target());
            drawViews(rig, renderer, out / folder / "views.png");
            // Frees the face names for the next pass, which registers the same ones with its own
            // textures. This must happen while the rig still exists.
            for (const std::string& face : AssetsHelper::FONTS)
                core::ui::components::textfield::VelTextField::unregisterBitmapFont(face, false);
        }
        std::cout << "views: " << out.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "view_shot: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
