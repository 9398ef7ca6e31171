/*
 * Shows the help as a series of pages that a tap turns. The first two pages picture the game
 * screen with example tiles, labels and numbers; the later ones show rules. Each page is built by
 * showPage in a fixed order: layout, overlay, then texts, so that the texts lie above the dimming.
 * A finished touch clears the old page and builds the next, and after the last one the panel
 * reports on the bus that it is closed. The tree, the tiles and the overlay belong to the current
 * page and are replaced together.
 */
#include "ui/panel/HelpPanel.h"

#include "core/IApplicationContext.h"
#include "core/analytic/IAnalyticManager.h"
#include "core/app/IApplicationView.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "game/gameplay/bag/SymbolView.h"
#include "platform/display/TouchEvent.h"
#include "setting/AnalyticConstants.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "setting/PlatformSpecificUIConstants.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/panel/gamepanel/GameScreenLayout.h"

#include <cmath>

namespace ui::panel {

namespace {

using core::ui::components::textfield::VelTextField;
using platform::display::DisplayObject;
using setting::AssetsHelper;
using setting::TextConstants;

using Layout = gamepanel::GameScreenLayout;

// The control that receives the overlay, so its place in a layout decides what is dimmed and what
// stays bright.
const std::string FADING_CONTAINER = "fading_container";
// The example numbers of the pictured game screen.
const std::string ZERO = "0";
const std::string UNSUBMITTED = "11";
const std::string FUND = "88";

// A text of a page: its key, its box and place in design units (x < 0: centred on the design
// area), its size and whether it is aligned left.
struct PageText {
    // A reference, not a copy: the key it is bound to must outlive the table.
    const std::string& key;
    double x, y, width, height, fontSize;
    bool left = false;
};

// Marks an x to be computed from the text's width. It is compared for equality, so a different
// negative x would be used as a real position.
constexpr double CENTRED = -1;

const std::vector<PageText>& pageTexts(int page)
{
    // Built on the first call and kept afterwards. The index is not checked, so page must lie
    // between 0 and PAGES - 1; onTouch keeps to that by testing before it shows a page.
    static const std::vector<PageText> pages[HelpPanel::PAGES] = {
        {{TextConstants::HELP_1_1, CENTRED, 100, 550, 250, HelpPanel::PICTURE_TEXT_FONT_SIZE},
         {TextConstants::HELP_1_2, CENTRED, 750, 550, 50, HelpPanel::PICTURE_TEXT_FONT_SIZE}},
        {{TextConstants::HELP_2_1, 300, 100, 275, 250, HelpPanel::PICTURE_TEXT_FONT_SIZE},
         {TextConstants::HELP_2_2, 300, 400, 275, 50, HelpPanel::PICTURE_TEXT_FONT_SIZE},
         {TextConstants::HELP_2_3, 300, 500, 275, 50, HelpPanel::PICTURE_TEXT_FONT_SIZE},
         {TextConstants::HELP_2_4, CENTRED, 650, 550, 250, HelpPanel::PICTURE_TEXT_FONT_SIZE}},
        {{TextConstants::HELP_3_1, CENTRED, 25, 550, 200, HelpPanel::RULE_TEXT_FONT_SIZE},
         {TextConstants::HELP_3_2, CENTRED, 320, 550, 200, HelpPanel::RULE_TEXT_FONT_SIZE},
         {TextConstants::HELP_3_3, CENTRED, 630, 550, 200, HelpPanel::RULE_TEXT_FONT_SIZE}},
        {{TextConstants::HELP_4_1, CENTRED, 210, 550, 200, HelpPanel::RULE_TEXT_FONT_SIZE, true},
         {TextConstants::HELP_4_2, CENTRED, 380, 550, 200, HelpPanel::RULE_TEXT_FONT_SIZE, true},
         {TextConstants::HELP_4_3, CENTRED, 560, 550, 200, HelpPanel::RULE_TEXT_FONT_SIZE, true}}};
    return pages[page];
}

// The pictured buttons and their labels; the word list's box is sized from Submit.
struct PicturedButton {
    const std::string& name;
    const std::string& key;
    const std::string& sizedFrom;
};

// The three strings are a control's name, its text key and the button that supplies the label's
// size.
const PicturedButton PICTURED_BUTTONS[] = {{Layout::BTN_EXCHANGE, TextConstants::EXCHANGE, Layout::BTN_EXCHANGE},
                                           {Layout::BTN_SUBMIT, TextConstants::SUBMIT, Layout::BTN_SUBMIT},
                                           {Layout::BTN_RECALL, TextConstants::RECALL, Layout::BTN_RECALL},
                                           {Layout::BTN_WORDLIST, TextConstants::WORD_LIST, Layout::BTN_SUBMIT}};

std::shared_ptr<VelTextField> makeText(double width, double height, const std::string& value, const std::string& font,
                                       double size)
{
    // Width and height arrive already scaled and are cut to whole units, while the font size is
    // passed on as it is.
    auto field = std::make_shared<VelTextField>(static_cast<int>(width), static_cast<int>(height), value, font, size);
    field->setAutoScale(true);
    field->setTouchable(false);
    return field;
}

}  // namespace

// The base is told not to make an overlay, because its constructor could not reach the override
// here and no page exists yet. showPage makes one for each page instead.
HelpPanel::HelpPanel(core::IApplicationContext* context) : BasePanel(context, false)
{
    if (context) _gui = context->getRealization<core::ui::guiSystem::IGuiBuilder>();
}

HelpPanel::~HelpPanel() = default;

void HelpPanel::assetsLoaded()
{
    BasePanel::assetsLoaded();
    // The texture manager and the overlay's alpha must be set before showPage, which uses both for
    // the tiles and the dimming.
    if (_context) _tm = _context->getRealization<core::assets::textureManager::ITextureManager>();
    _currentPage = 0;
    _fadingAlpha = PICTURE_FADING_ALPHA;
    showPage();
    addEventListener(platform::display::TouchEvent::TOUCH, this, &HelpPanel::onTouch);
    if (_anm) _anm->pageView(setting::AnalyticConstants::HELP_PAGE);
}

void HelpPanel::createFading()
{
    // The base version puts the overlay at the bottom of the panel. It stays there if the page has
    // no fading container; otherwise it moves on top of what that container already holds.
    BasePanel::createFading();
    _fading->setAlpha(_fadingAlpha);
    const auto container = _tree.find(FADING_CONTAINER);
    if (container == _tree.end()) return;
    const auto overlay = _fading;
    overlay->removeFromParent();
    container->second->addChild(overlay);
}

void HelpPanel::showPage()
{
    // Expects an empty panel: onTouch calls clear before it comes here again, as otherwise the
    // pages would pile up.
    switch (_currentPage) {
    case 0:
        buildLayout(AssetsHelper::GUI_HELP_1_XML, _tree);
        fillGameScreen();
        break;
    case 1:
        buildLayout(AssetsHelper::GUI_HELP_2_XML, _tree);
        fillGameScreen();
        break;
    case 2:
        // The overlay is still created on the rule pages, but fully transparent. The value stays 0
        // from here on, until assetsLoaded sets it again.
        _fadingAlpha = 0;
        buildLayout(AssetsHelper::GUI_HELP_3_XML, _tree);
        break;
    default: {
        _fadingAlpha = 0;
        // The last page has no layout file, so an empty container is made and entered in the tree
        // under the name that createFading looks for.
        auto container = std::make_shared<core::ui::guiSystem::Control>(FADING_CONTAINER, _context);
        addChild(container);
        _tree[FADING_CONTAINER] = container;
    }
    }
    createFading();
    // The first tiles of the rack are faded on the opening page alone. The second bound covers a
    // rack with fewer tiles, or none when the layout has no rack.
    if (_currentPage == 0)
        for (int i = 0; i < DIMMED_TILES && i < static_cast<int>(_bag.size()); ++i)
            _bag[static_cast<size_t>(i)]->setAlpha(DIMMED_TILE_ALPHA);
    addPageTexts();
}

void HelpPanel::fillGameScreen()
{
    const double s = scaleFactor();
    const auto rack = _tree.find(Layout::BAG_CONTAINER);
    // Without a rack in the layout the loop does not run, but the labels and numbers are still
    // added.
    for (size_t i = 0; rack != _tree.end() && i < EXAMPLE_RACK.size(); ++i) {
        auto tile = std::make_shared<game::gameplay::bag::SymbolView>(_tm, std::string(1, EXAMPLE_RACK[i]), s);
        // The step is the tile's face plus a scaled gap: with a face of 80 and a gap of 4, the
        // third tile starts 168 to the right of the first.
        const double pitch = tile->faceWidth() + setting::PlatformSpecificUIConstants::UI_BAG_TILE_GAP * s;
        tile->setPosition(Layout::BAG_X * s + static_cast<double>(i) * pitch, Layout::BAG_Y * s);
        tile->setTouchable(false);
        rack->second->addChild(tile);
        // The panel keeps its own list of tiles, since showPage dims some of them and clear
        // destroys them.
        _bag.push_back(std::move(tile));
    }
    addButtonLabels();
    addNumbers();
}

void HelpPanel::addButtonLabels()
{
    for (const PicturedButton& entry : PICTURED_BUTTONS) {
        const auto button = buttonIn(_tree, entry.name);
        const auto sizing = buttonIn(_tree, entry.sizedFrom);
        // The label needs both its own button and the one it is sized from; if either is absent,
        // this entry is skipped and the others go on.
        if (!button || !sizing) continue;
        const double width = sizing->width() - Layout::LABEL_MARGIN, height = sizing->height() * Layout::LABEL_HEIGHT;
        auto label = makeText(width, height, text(entry.key), AssetsHelper::FONT_BIG_BLUE, Layout::LABEL_FONT_SIZE);
        // The label sits at the bottom edge: one 80 high on a button 100 high starts at y = 20.
        label->setY(sizing->height() - height);
        button->button()->contents()->addChild(label);
        button->setTouchable(false);
    }
}

void HelpPanel::addNumbers()
{
    const auto board = [this](const std::string& name) -> DisplayObject* {
        const auto found = _tree.find(name);
        return found == _tree.end() ? nullptr : found->second.get();
    };
    const double s = scaleFactor();
    // If the target cannot hold children, the field is dropped when this call ends.
    const auto place = [](DisplayObject* into, std::shared_ptr<VelTextField> field, double x, double y) {
        field->setPosition(x, y);
        if (auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(into))
            container->addChild(field);
    };
    auto* user = board(Layout::USER_SCORE_BOARD);
    auto* subscore = board(Layout::USER_SUBSCORE_BOARD);
    auto* opponent = board(Layout::OPPONENT_SCORE_BOARD);
    auto* fund = board(Layout::BAG_ICON);
    if (user)
        place(user,
              makeText(user->width() * Layout::SCORE_WIDTH, user->height() * Layout::SCORE_HEIGHT, ZERO,
                       AssetsHelper::FONT_BIG_WHITE_BOLD, Layout::SCORE_FONT_SIZE),
              user->width() * Layout::USER_TEXT_X, user->height() * Layout::SCORE_Y);
    // The tab's text takes its height from the player's board, to match the score beside it, so
    // both controls must exist.
    if (subscore && user)
        place(subscore,
              makeText(subscore->width() * Layout::TAB_TEXT_WIDTH, user->height() * Layout::SCORE_HEIGHT, UNSUBMITTED,
                       AssetsHelper::FONT_BIG_WHITE_BOLD, Layout::SCORE_FONT_SIZE),
              Layout::TAB_TEXT_X * s, Layout::HELP_TAB_TEXT_Y * s);
    if (opponent)
        place(opponent,
              makeText(opponent->width() * Layout::SCORE_WIDTH, opponent->height() * Layout::SCORE_HEIGHT, ZERO,
                       AssetsHelper::FONT_BIG_WHITE_BOLD, Layout::SCORE_FONT_SIZE),
              opponent->width() * Layout::OPPONENT_TEXT_X, opponent->height() * Layout::SCORE_Y);
    if (fund)
        place(fund,
              makeText(fund->width() * Layout::FUND_WIDTH, fund->height() * Layout::FUND_HEIGHT, FUND,
                       AssetsHelper::FONT_SMALL_WHITE, Layout::FUND_FONT_SIZE),
              std::trunc(fund->width() * Layout::HELP_FUND_X), std::trunc(fund->height() * Layout::HELP_FUND_Y));
}

void HelpPanel::addPageTexts()
{
    const double s = scaleFactor();
    const double baseWidth = _view ? _view->baseWidth() : DESIGN_WIDTH;
    auto tap = makeText(TAP_WIDTH * s, TAP_HEIGHT * s, text(TextConstants::HELP_TAP),
                        AssetsHelper::FONT_BIG_YELLOW_BOLD, TAP_FONT_SIZE);
    tap->setHAlign("right");
    // The box touches the right edge at the top, and the right alignment keeps a short text
    // against that edge.
    tap->setPosition(baseWidth - TAP_WIDTH * s, 0);
    addChild(tap);
    for (const PageText& entry : pageTexts(_currentPage)) {
        auto field = makeText(entry.width * s, entry.height * s, text(entry.key), AssetsHelper::FONT_BIG_WHITE_BOLD,
                              entry.fontSize);
        if (entry.left) field->setHAlign("left");
        // A centred text 550 wide at scale 1 on a base of 682 starts at (682 - 550) / 2 = 66.
        // Other positions are design units times the scale.
        field->setPosition(entry.x == CENTRED ? (baseWidth - entry.width * s) / 2 : entry.x * s, entry.y * s);
        addChild(field);
    }
}

void HelpPanel::onTouch(platform::display::TouchEvent& event)
{
    const auto& touches = event.touches();
    // Just the first touch in the list counts, and it must have id 0. Acting when it ends turns
    // one page per tap rather than one for each phase.
    if (touches.empty() || touches.front().id() != 0) return;
    if (touches.front().phase() != platform::display::TouchPhase::Ended) return;
    ++_currentPage;
    if (_currentPage < PAGES) {
        clear();
        showPage();
        return;
    }
    // Removed before the event is sent, so further taps cannot report the close twice. The last
    // page is not cleared here and remains until dispose.
    removeEventListener(platform::display::TouchEvent::TOUCH, this, &HelpPanel::onTouch);
    if (_bus)
        _bus->dispatchBusEventWith(guimanager::event::GuiEvent::GUI_HELPPANEL_CLOSED, {},
                                   setting::EventBusConstants::TOPIC_GUI);
}

void HelpPanel::clear()
{
    // Serves both page turns and dispose. With nothing built it finds no overlay, tiles or tree
    // entries, so calling it again does no harm.
    if (_fading) _fading->removeFromParent();
    _fading.reset();
    for (const auto& tile : _bag) tile->destroy();
    _bag.clear();
    removeChildren(0, -1, true);
    _tree.clear();
}

void HelpPanel::dispose()
{
    // The listener goes before the page is cleared, for a panel closed before its last page was
    // tapped.
    removeEventListener(platform::display::TouchEvent::TOUCH, this, &HelpPanel::onTouch);
    clear();
    _tm.reset();
    _gui.reset();
    BasePanel::dispose();
}

}  // namespace ui::panel
