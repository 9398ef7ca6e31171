/*
 * Changes how a board tile looks as play goes on: its size, colour, blink and points label. The
 * last board score is remembered, and drawBoardCost compares the next one with it to decide
 * whether the label pulses. The blink and the pulse both run on the main juggler, so each has one
 * method that ends it, called before a restart and on teardown.
 */
#include "game/gameplay/board/TileView.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "platform/animation/Juggler.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/MovieClip.h"
#include "setting/AssetsHelper.h"
#include "setting/PlatformSpecificUIConstants.h"
#include "setting/config/MultiplierType.h"

namespace game::gameplay::board {

namespace {

using platform::animation::Juggler;
using setting::AssetsHelper;
using setting::PlatformSpecificUIConstants;
using setting::config::MultiplierType;

const std::string BLINK_FRAMES = "animations/blink";
constexpr double FRAME_RATE = 30;
constexpr double COST_SCALE_TIME = 0.3;
constexpr double COST_PULSE_SCALE = 1.4;
constexpr double COST_PULSE_SHIFT = -4;

// Any type other than red or blue, the empty one included, gets the plain font.
const std::string& numbersFont(const std::string& multiplierType)
{
    if (multiplierType == MultiplierType::RED) return AssetsHelper::FONT_RED_SMALL_BOLD_NUMBERS;
    if (multiplierType == MultiplierType::BLUE) return AssetsHelper::FONT_LIGHT_BLUE_SMALL_BOLD_NUMBERS;
    return AssetsHelper::FONT_BLUE_SMALL_BOLD_NUMBERS;
}

}  // namespace

TileView::TileView(TextureManagerPtr tm, const std::string& symbol, double scaleFactor)
    : SymbolView(std::move(tm), symbol, scaleFactor)
{
    _button->setScale(PlatformSpecificUIConstants::UI_TILE_SCALE);
    // The base class has placed the label by now. This resting place is stored because every pulse
    // moves the label away from it.
    _costLabelX = _costLabel->x();
    _costLabelY = _costLabel->y();
}

TileView::~TileView()
{
    // The clip's listener points at this tile, so it must be gone before the tile is.
    removeBlink();
}

void TileView::dressUpAsDraggableSymbol()
{
    // Nothing here shrinks the tile again: a cell that takes a letter makes a new tile, which
    // starts at board scale.
    _button->setScale(1);
}

void TileView::freeze(const std::string& color)
{
    setColor(color);
    _button->setTouchable(false);
}

void TileView::highlight(const std::string& toColor, double)
{
    platform::display::MovieClip::Frames frames;
    const auto& found = _tm->getTextures(BLINK_FRAMES, frames);
    // The blink is optional. Without frames the tile still takes its colour and stops taking
    // touches.
    if (!found.empty()) {
        removeBlink();
        _blinkAnimation = std::make_shared<platform::display::MovieClip>(found, FRAME_RATE);
        _blinkAnimation->setLoop(false);
        _blinkAnimation->setPosition(PlatformSpecificUIConstants::UI_TILE_BLINK_X * _scaleFactor,
                                     PlatformSpecificUIConstants::UI_TILE_BLINK_Y * _scaleFactor);
        // Index 1 puts the blink just above the lowest child of the button and below the rest.
        _button->contents()->addChildAt(_blinkAnimation, 1);
        _blinkAnimation->addEventListener(platform::events::Event::COMPLETE, this, &TileView::onBlinkComplete);
        Juggler::main().add(_blinkAnimation);
    }
    setColor(toColor);
    _button->setTouchable(false);
}

void TileView::onBlinkComplete(platform::events::Event&)
{
    removeBlink();
}

void TileView::removeBlink()
{
    if (!_blinkAnimation) return;
    // Moving the pointer out first makes a nested call return at once, and the local copy keeps
    // the clip alive to the end, even when its own COMPLETE event led here.
    const auto blink = std::move(_blinkAnimation);
    blink->removeEventListener(platform::events::Event::COMPLETE, this, &TileView::onBlinkComplete);
    Juggler::main().remove(blink.get());
    blink->removeFromParent();
    blink->stop();
}

void TileView::destroy()
{
    // The blink and the pulse leave the juggler before the base class takes the tile apart.
    removeBlink();
    if (_costLabel) Juggler::main().removeTweens(_costLabel.get());
    _boardScore = 0;
    SymbolView::destroy();
}

void TileView::reset()
{
    settleCostLabel();
    SymbolView::reset();
}

void TileView::settleCostLabel()
{
    Juggler::main().removeTweens(_costLabel.get());
    _costLabel->setPosition(_costLabelX, _costLabelY);
    _costLabel->setScale(1);
}

void TileView::pulseCostLabel()
{
    // A pulse returns to where it began, so starting from a half-grown label would leave it
    // enlarged and out of place.
    settleCostLabel();
    const double shift = COST_PULSE_SHIFT * _scaleFactor;
    auto pulse = std::make_shared<platform::display::DisplayTween>(_costLabel, COST_SCALE_TIME);
    pulse->moveTo(_costLabelX + shift, _costLabelY + shift).scaleTo(COST_PULSE_SCALE);
    // Two runs with the second reversed make the label grow to 1.4 and shrink back, 0.6 in all,
    // ending at rest.
    pulse->setRepeatCount(2).setReverse(true);
    Juggler::main().add(pulse);
}

void TileView::drawBoardCost(int score, const std::string& multiplierType)
{
    _costLabel->setText(std::to_string(score));
    _costLabel->setFontName(numbersFont(multiplierType));
    // The old score must be compared before it is overwritten. With a multiplier, going from 2 to
    // 4 pulses; 4 to 4 or 4 to 3 does not.
    if (!multiplierType.empty() && _boardScore < score) pulseCostLabel();
    _boardScore = score;
}

void TileView::resetCostToBase()
{
    _boardScore = 0;
    settleCostLabel();
    _costLabel->setFontName(AssetsHelper::FONT_BLUE_SMALL_BOLD_NUMBERS);
    _costLabel->setText(std::to_string(_cost));
    showCost(_cost);
}

void TileView::resetCostToBaseBoardCost(const std::optional<setting::config::MultiplierConfig>& multiplier)
{
    _boardScore = _cost;
    const std::string type = multiplier ? multiplier->type() : "";
    // Only a letter multiplier changes a tile's own points: a cost of 3 on a blue 2 shows 6, while
    // on a red 2 it stays 3 in the red font.
    if (type == MultiplierType::BLUE) _boardScore *= multiplier->value();
    _costLabel->setFontName(numbersFont(type));
    _costLabel->setText(std::to_string(_boardScore));
}

}  // namespace game::gameplay::board
