/*
 * Lets the player spell a mask of letters and lists the words the dictionary returns for it in two
 * columns. Letters come from the rack tiles, the on-screen keyboard or typing into the field, and
 * backspace takes one away; each path ends in setMask, which keeps _mask and the field alike,
 * followed by search. search asks the dictionary and drawWords fills the columns. assetsLoaded
 * builds the controls and takes the dictionary and the rack from the panel's data, and dispose
 * unhooks everything before it clears _tree.
 */
#include "ui/panel/WordListPanel.h"

#include "core/IApplicationContext.h"
#include "core/analytic/IAnalyticManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/ui/components/textfield/LetterFilter.h"
#include "core/ui/components/textfield/VelInputTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "game/gameplay/bag/SymbolView.h"
#include "game/gameplay/intellect/IWordsDictionary.h"
#include "platform/display/TouchEvent.h"
#include "setting/AnalyticConstants.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/WordListPanelData.h"
#include "ui/panel/gamepanel/KeyboardUI.h"
#include "ui/panel/gamepanel/KeyboardUIEvent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ui::panel {

namespace {

using core::ui::components::textfield::VelInputTextField;
using core::ui::components::textfield::VelTextField;
using gamepanel::KeyboardUIEvent;
using platform::display::TouchEvent;
using platform::events::Event;
using setting::AssetsHelper;

// Control names in the layout, the keys for _tree; each part of the screen is built only if its
// control is found.
const std::string MAIN = "main";
const std::string BACK = "back";
const std::string INPUT_CONTAINER = "input_container";
const std::string BTN_BACKSPACE = "btn_backspace";
const std::string SYMBOLS_CONTAINER = "symbols_container";
// The rack's symbol for a tile without a letter of its own.
const std::string BLANK = "*";

// The lambda takes an unsigned char because std::toupper is undefined for negative values other
// than EOF, which a plain char may hold.
std::string upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}  // namespace

WordListPanel::WordListPanel(core::IApplicationContext* context, bool useFading) : BasePanel(context, useFading)
{
    if (context) _gui = context->getRealization<core::ui::guiSystem::IGuiBuilder>();
}

WordListPanel::~WordListPanel() = default;

void WordListPanel::assetsLoaded()
{
    BasePanel::assetsLoaded();
    if (_context) _tm = _context->getRealization<core::assets::textureManager::ITextureManager>();
    const double s = scaleFactor();
    buildLayout(AssetsHelper::GUI_WORD_LIST_XML, _tree);

    if (const auto back = _tree.find(BACK); back != _tree.end()) {
        // Both columns are made alike and differ only in their left edge. They are shrunk to fit
        // rather than cut, and ignore touches.
        for (int i = 0; i < COLUMNS; ++i) {
            auto column =
                std::make_shared<VelTextField>(static_cast<int>(COLUMN_WIDTH * s), static_cast<int>(COLUMN_HEIGHT * s),
                                               "", AssetsHelper::FONT_BIG_BLUE, COLUMN_FONT_SIZE);
            column->setHAlign("left");
            column->setVAlign("top");
            column->setAutoScale(true);
            column->setTouchable(false);
            // The second column stands one column's width and a gap from the list area's edge.
            column->setPosition(i == 0 ? COLUMN_X * s : column->width() + COLUMN_GAP * s, COLUMN_Y * s);
            back->second->addChild(column);
            (i == 0 ? _tf1Column : _tf2Column) = column;
        }
    }

    if (const auto main = _tree.find(MAIN); main != _tree.end()) {
        // Needs _tm, so the texture manager is fetched earlier in this method.
        _keyboard = std::make_unique<gamepanel::KeyboardUI>(_tm, _sm, main->second, false, s);
        _keyboard->setX(KEYBOARD_X * s);
        _keyboard->setY(KEYBOARD_Y * s);
        _keyboard->addEventListener(KeyboardUIEvent::SELECT_SYMBOL_VALUE, this, &WordListPanel::onKey);
        _keyboard->addEventListener(KeyboardUIEvent::PRESS_CLOSE, this, &WordListPanel::onClose);
    }

    if (const auto box = _tree.find(INPUT_CONTAINER); box != _tree.end()) {
        _input = std::make_shared<VelInputTextField>(
            static_cast<int>(box->second->width()), static_cast<int>(box->second->height()), "",
            AssetsHelper::FONT_BIG_WHITE, INPUT_FONT_SIZE, 0xFFFFFFFF, false, MAX_MASK);
        _input->setTouchable(false);
        _input->setAutoScale(true);
        _input->setY(INPUT_Y * s);
        box->second->addChild(_input);
        // Hooked up after the field is created empty, so that onTyped hears only later changes.
        _input->addEventListener(Event::CHANGE, this, &WordListPanel::onTyped);
    }
    if (const auto backspace = buttonIn(_tree, BTN_BACKSPACE))
        backspace->addEventListener(Event::TRIGGERED, this, &WordListPanel::onBackspace);

    // Null when the data holds another type. The panel then has no rack and no dictionary: letters
    // can still be entered, but every search leaves the columns empty.
    const auto* record = std::any_cast<guimanager::event::WordListPanelData>(&data());
    if (record) {
        _wd = record->words;
        drawRack(record->bag);
    }
    // Nothing is searched before the first change: both columns start empty.
    if (_anm) _anm->pageView(setting::AnalyticConstants::WORD_LIST_PAGE);
}

// Places one tile per letter in a row. The tiles become children of the panel itself, so the
// container in the layout serves only to give the starting point.
void WordListPanel::drawRack(const std::vector<std::string>& letters)
{
    const auto place = _tree.find(SYMBOLS_CONTAINER);
    if (place == _tree.end()) return;
    const double s = scaleFactor();
    // The starting point is cut to whole units, for example 12.7 to 12.
    const double x0 = std::trunc(place->second->x() + RACK_X * s);
    const double y0 = std::trunc(place->second->y() + RACK_Y * s);
    for (size_t i = 0; i < letters.size(); ++i) {
        auto tile = std::make_shared<game::gameplay::bag::SymbolView>(_tm, letters[i], s);
        // Each step is a tile's face plus the scaled gap: with a face 40 wide and a scaled gap of
        // 10, the tiles stand at 0, 50 and 100 from the start.
        tile->setPosition(x0 + static_cast<double>(i) * (tile->faceWidth() + RACK_GAP * s), y0);
        // A blank stands for no particular letter, so it is shown but adds nothing to the mask.
        if (letters[i] == BLANK)
            tile->setTouchable(false);
        else
            tile->addEventListener(TouchEvent::TOUCH, this, &WordListPanel::onTile);
        addChild(tile);
        _bag.push_back(std::move(tile));
    }
}

void WordListPanel::onTile(TouchEvent& event)
{
    auto* tile = dynamic_cast<game::gameplay::bag::SymbolView*>(event.currentTarget());
    const auto touches = event.getTouches(tile);
    if (!tile || touches.empty() || touches.front()->id() != 0) return;
    // The letter is added when the finger lifts, so one press gives one letter however long it is
    // held or moved.
    if (touches.front()->phase() != platform::display::TouchPhase::Ended) return;
    playButtonClickSound();
    addLetter(tile->symbol());
}

void WordListPanel::onKey(Event& event)
{
    // An event with any other payload is ignored.
    if (const auto* key = std::any_cast<gamepanel::KeyboardSymbolData>(&event.data())) addLetter(key->symbol);
}

// Shared by tiles and keyboard. A full mask drops the letter and skips the search, since the
// columns already match it.
void WordListPanel::addLetter(const std::string& letter)
{
    if (static_cast<int>(_mask.size()) >= MAX_MASK) return;
    setMask(_mask + upperCase(letter));
    search();
}

void WordListPanel::onBackspace(Event&)
{
    playButtonClickSound();
    // pop_back on an empty string is undefined, hence the test. With an empty mask the search
    // still runs, on the empty string.
    if (!_mask.empty()) _mask.pop_back();
    setMask(_mask);
    search();
}

// Whatever the field let through, the mask keeps only letters, in upper case.
void WordListPanel::onTyped(Event&)
{
    // setMask writes back into the field that has just reported a change. With the listener left
    // on, a change reported by that write would bring the code back in here before it had
    // finished.
    _input->removeEventListener(Event::CHANGE, this, &WordListPanel::onTyped);
    setMask(upperCase(core::ui::components::textfield::LetterFilter::apply(_input->text(), MAX_MASK)));
    _input->addEventListener(Event::CHANGE, this, &WordListPanel::onTyped);
    search();
}

// Keeps _mask and the visible text the same but doesn't search, so callers follow it with search.
// The mask is taken by value, which lets onBackspace pass _mask itself.
void WordListPanel::setMask(std::string mask)
{
    _mask = std::move(mask);
    if (_input) _input->setText(_mask);
}

// Without a dictionary it passes null on, and drawWords then empties both columns.
void WordListPanel::search()
{
    drawWords(_wd ? _wd->getUserWordsByMask(_mask) : nullptr);
}

// Accepts null for no result. Both columns are rewritten each time, so words from the previous
// mask never remain.
void WordListPanel::drawWords(const std::vector<std::string>* words)
{
    std::string columns[COLUMNS];
    // Words beyond what the columns can hold are left out, which also keeps the index below within
    // the array.
    const size_t shown = words ? std::min(words->size(), static_cast<size_t>(COLUMNS * COLUMN_LINES)) : 0;
    // Integer division fills the first column before the second. If a column had ten lines, word 9
    // would end the first and word 10 would start the second.
    for (size_t i = 0; i < shown; ++i) columns[i / COLUMN_LINES] += (*words)[i] + "\n";
    if (_tf1Column) _tf1Column->setText(columns[0]);
    if (_tf2Column) _tf2Column->setText(columns[1]);
}

// The screen fades out still touchable: Close goes deaf before the answer leaves.
void WordListPanel::onClose(Event&)
{
    playButtonClickSound();
    // Only Close is unhooked here; the keys, tiles and backspace go on working until dispose.
    if (_keyboard) _keyboard->removeEventListener(KeyboardUIEvent::PRESS_CLOSE, this, &WordListPanel::onClose);
    if (_bus)
        _bus->dispatchBusEventWith(guimanager::event::GuiEvent::GUI_WORD_LIST_CLOSED, {},
                                   setting::EventBusConstants::TOPIC_GUI);
}

void WordListPanel::dispose()
{
    if (_tf1Column) _tf1Column->removeFromParent(true);
    if (_tf2Column) _tf2Column->removeFromParent(true);
    // The keyboard may be missing if the layout had no main control. Its listeners come off before
    // destroy, and the pointer is released further down.
    if (_keyboard) {
        _keyboard->removeEventListener(KeyboardUIEvent::SELECT_SYMBOL_VALUE, this, &WordListPanel::onKey);
        _keyboard->removeEventListener(KeyboardUIEvent::PRESS_CLOSE, this, &WordListPanel::onClose);
        _keyboard->destroy();
    }
    if (_input) {
        _input->removeEventListener(Event::CHANGE, this, &WordListPanel::onTyped);
        _input->removeFromParent(true);
    }
    // The button is looked up by name, so this must happen before _tree is cleared.
    if (const auto backspace = buttonIn(_tree, BTN_BACKSPACE))
        backspace->removeEventListener(Event::TRIGGERED, this, &WordListPanel::onBackspace);
    for (const auto& tile : _bag) {
        // Runs for blank tiles too, though they were never given the listener.
        tile->removeEventListener(TouchEvent::TOUCH, this, &WordListPanel::onTile);
        tile->removeFromParent(true);
    }
    _bag.clear();
    _keyboard.reset();
    _input.reset();
    _tf1Column.reset();
    _tf2Column.reset();
    _tree.clear();
    _wd = nullptr;
    _tm.reset();
    _gui.reset();
    BasePanel::dispose();
}

}  // namespace ui::panel
