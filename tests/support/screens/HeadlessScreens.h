#pragma once

#include "core/panels/panelManager/PanelClass.h"
#include "core/panels/panelManager/PanelManager.h"
#include "core/poolmanager/DefaultPoolManagerImplementation.h"
#include "core/ui/guiSystem/GuiBuilder.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"
#include "support/game/GameplayWorld.h"
#include "support/screens/ScreenFakeAdRequester.h"
#include "support/screens/ScreenFiles.h"
#include "support/screens/ScreenTextures.h"
#include "ui/guimanager/GUIManager.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core::panels {
class Panel;
}  // namespace core::panels
namespace game::gameplay::bag {
class SymbolsBagView;
}  // namespace game::gameplay::bag

namespace support::screens {

// The real screens and screen flow, headless at scale 1 on a 682 x 1024 stage: the gameplay
// world's bus, texts, fakes and manual clock (timers, tweens, delayed calls and frame
// animations all move only with advance), the game tree's atlases and fonts and its layout
// files (or a test's own), and id-0 touches at stage points.
//
//     HeadlessScreens screens;          // or HeadlessScreens(seed, userWords, opponentWords)
//     screens.start();                  // the controller, then the screen flow: the intro is up
//     screens.tapButton("panel.intro", "easy");
//     screens.advance(300);
//     EXPECT_EQ(screens.state(), "guiManager.fsm.state.GameplayStart");
//
// sound->played lists the sounds and, as "ad", the ad requests, in their order.
class HeadlessScreens {
public:
    static constexpr int WIDTH = 682;
    static constexpr int HEIGHT = 1024;
    // Longer than a screen's fade-out, during which its dim still takes the touches.
    static constexpr int FADE_MS = 300;

    // A tiny sorted list of two-letter words, for both sides.
    static inline const std::vector<std::string> SMALL_WORDS = {"ab", "ad", "an", "at", "ba", "be",
                                                                "do", "go", "no", "on", "to"};

    explicit HeadlessScreens(std::uint64_t seed = 1, const std::vector<std::string>& userWords = {},
                             const std::vector<std::string>& opponentWords = {});
    ~HeadlessScreens();
    HeadlessScreens(const HeadlessScreens&) = delete;
    HeadlessScreens& operator=(const HeadlessScreens&) = delete;

    // Replaces the class of a screen name before start.
    void registerScreen(const std::string& panelName, ::core::panels::panelManager::PanelClass panelClass);
    // The controller from the store as it stands, then the screen flow.
    void start();
    // Drops the flow, the screens and the controller, keeping the store, and starts again.
    void rebuild();

    // Time for the timers, tweens and animations alike, in steps of the gameplay world.
    void advance(int ms) { world.advance(ms); }
    void tap(double x, double y);
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    // The controller's rack view.
    ::game::gameplay::bag::SymbolsBagView& rack();
    // The stage point at the centre of a rack slot's tile, or of a board cell.
    platform::base::Point slotCentre(int slot);
    platform::base::Point cellCentre(int row, int column);
    // Drags the tile of the slot onto the cell with one finger, in a few moves.
    void placeTile(int slot, int row, int column);
    void tapSlot(int slot);
    // Lays two rack tiles that spell a word of SMALL_WORDS across from the cell and submits
    // them; false when the rack holds no such pair.
    bool playTwoLetterWord(int row, int column);
    // Until the player may act again or the game ends (false when neither came).
    bool settle() { return world.settle(); }
    // Starts an easy game, stores its saved game as the test changes it, rebuilds and resumes
    // it on the intro's Yes; the intro has faded when it returns.
    void resumeChanged(const std::function<void(nlohmann::json&)>& change);
    // In a saved game: moves every fund tile but `keep` (blanks stay) onto the board's far rows
    // 0-3 and 9-12, which no word through the centre rows touches.
    static void moveFundToBoard(nlohmann::json& saved, size_t keep);
    // Taps the centre of the named element of the first open screen of that name; false when
    // there is no such element.
    bool tapButton(const std::string& panelName, const std::string& elementName);

    // The machine's state, "" before start.
    std::string state() const;
    std::vector<std::shared_ptr<::core::panels::IPanel>> open(const std::string& panelName) const;
    // The first open screen of that name as T, or null.
    template <typename T>
    std::shared_ptr<T> screen(const std::string& panelName) const
    {
        const auto list = open(panelName);
        return list.empty() ? nullptr : std::dynamic_pointer_cast<T>(list.front());
    }
    // The named element of the first open screen of that name, or null.
    platform::display::DisplayObject* element(const std::string& panelName, const std::string& elementName) const;
    // The analytics lines that start with the text.
    std::vector<std::string> analyticsLines(const std::string& start) const;
    // Renders the stage into a PNG under the build folder and gives its path.
    std::string screenshot(const std::string& name);

    support::game::GameplayWorld::Controller& controller() { return *world.controller; }

    std::unique_ptr<platform::render::RenderTarget> target;
    platform::textures::GpuContext gpu;
    support::game::GameplayWorld world;
    std::shared_ptr<support::sounds::FakeSoundManager>& sound = world.sound;
    std::shared_ptr<ScreenTextures> textures;
    std::shared_ptr<ScreenFiles> files;
    std::shared_ptr<ScreenFakeAdRequester> ads;
    std::shared_ptr<::core::poolmanager::DefaultPoolManagerImplementation> pools;
    std::shared_ptr<::core::ui::guiSystem::GuiBuilder> gui;
    std::shared_ptr<platform::display::Stage> stage;
    platform::display::TouchProcessor touches;
    std::shared_ptr<::core::panels::panelManager::PanelManager> panels;
    std::unique_ptr<::ui::guimanager::GUIManager> flow;

private:
    void registerFonts();
    void stop();

    std::vector<std::string> _fonts;
};

}  // namespace support::screens
