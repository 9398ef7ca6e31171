/*
 * Draws a letter tile as a button whose contents hold the glyph and, above it, a cost label.
 * setSymbol changes the letter and redraws both, reusing the image and label once they exist. Two
 * flags steer the look: _blank says the tile shows no letter now, while _wild stays set after a
 * blank has been given one, until unwild() or reset(). The selection methods enlarge a wild tile
 * and bring it back through drawWild().
 */
#include "game/gameplay/bag/SymbolView.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "game/gameplay/bag/TileViewColorType.h"
#include "game/gameplay/intellect/WordsDictionary.h"
#include "platform/base/Trace.h"
#include "setting/AssetsHelper.h"
#include "setting/PlatformSpecificUIConstants.h"

#include <algorithm>
#include <cctype>

namespace game::gameplay::bag {

namespace {

using setting::AssetsHelper;
using setting::PlatformSpecificUIConstants;

const std::string BLANK = "*";
constexpr int COST_LABEL_SIZE = 20;
constexpr double COST_FONT_SIZE = 20;
constexpr uint32_t COST_COLOR = 0x0A73FE;
constexpr double COST_MARGIN_RIGHT = 5;
constexpr double COST_MARGIN_BOTTOM = 4;
constexpr double SYMBOL_X = 0.37;  // of the face, where the glyph's centre sits
constexpr double SYMBOL_Y = 0.45;
constexpr double SELECTED_WILD_SCALE = 1.5;

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string glyphRegion(const std::string& symbol)
{
    // Builds the region name from the upper-case character code: "a" and "A" both end in "_65".
    // The symbol must not be empty, which drawSymbol checks before calling.
    const int code = std::toupper(static_cast<unsigned char>(symbol[0]));
    return "font/" + AssetsHelper::FONT_BIG_BLUE + "_" + std::to_string(code);
}

}  // namespace

SymbolView::SymbolView(TextureManagerPtr tm, const std::string& symbol, double scaleFactor)
    : _tm(std::move(tm)),
      _scaleFactor(scaleFactor),
      _symbol(symbol),
      _cost(intellect::WordsDictionary::getSymbolCost(lowerCase(symbol))),
      _blank(symbol == BLANK),
      _wild(symbol == BLANK)
{
    draw();
}

SymbolView::~SymbolView() = default;

double SymbolView::faceWidth() const
{
    // Measured from the up texture and the button's scale, so an enlarged wild tile reports its
    // larger size; 0 once destroy() has dropped the button.
    return _button ? _button->upState()->width() * _button->scaleX() : 0;
}

double SymbolView::faceHeight() const
{
    return _button ? _button->upState()->height() * _button->scaleY() : 0;
}

void SymbolView::draw()
{
    _button = std::make_shared<platform::display::Button>(_tm->getTextureInAtlas(AssetsHelper::GRID_BAG_TILE));
    addChild(_button);
    // The button must exist by now, as the glyph and the label are placed by its up texture and
    // added to its contents.
    drawSymbol(_symbol);
    drawBaseCost(_cost);
}

void SymbolView::setFace(const std::string& region)
{
    auto texture = _tm ? _tm->getTextureInAtlas(region) : nullptr;
    // A missing texture is traced and the tile keeps the face it had.
    if (!texture || !_button) return platform::base::trace("Error :: no tile face", region);
    _button->setUpState(texture);
    // The new texture may differ in size from the old one, so the background is fitted to it.
    _button->background()->readjustSize();
}

void SymbolView::setColor(const std::string& color)
{
    if (color != TileViewColorType::GREEN && color != TileViewColorType::BLUE && color != TileViewColorType::RED)
        return platform::base::trace("Error :: not a tile colour:", color);
    setFace("grid/Tile_" + color);
}

void SymbolView::drawSymbol(const std::string& symbol)
{
    const auto texture = _blank || symbol.empty() ? nullptr : _tm->getTextureInAtlas(glyphRegion(symbol));
    if (!texture) {
        // A blank has no glyph, and a letter without one still makes a usable tile.
        if (_symbolImg) _symbolImg->setVisible(false);
        return;
    }
    if (!_symbolImg) {
        _symbolImg = std::make_shared<platform::display::Image>(texture);
        _symbolImg->setTouchable(false);
        auto* contents = _button->contents();
        // A tile that began blank gets its glyph only after the label exists. Inserting at the
        // label's index keeps the glyph beneath the cost; in the first draw there is no label yet
        // and the glyph goes to the end.
        const int labelIndex = _costLabel ? contents->getChildIndex(_costLabel.get()) : -1;
        contents->addChildAt(_symbolImg, labelIndex >= 0 ? labelIndex : contents->numChildren());
    } else {
        _symbolImg->setTexture(texture);
        _symbolImg->readjustSize();
    }
    // With the pivot in the middle of the texture, the position below sets the glyph's centre,
    // whatever the letter's width. It is cut to whole units: a face 60 wide gives 60 * 0.37 =
    // 22.2, so 22.
    _symbolImg->setPivotX(texture->width() / 2);
    _symbolImg->setPivotY(texture->height() / 2);
    _symbolImg->setVisible(true);
    _symbolImg->setScale(PlatformSpecificUIConstants::UI_TILE_SYMBOL_SCALE);
    const auto& face = _button->upState();
    _symbolImg->setPosition(int(face->width() * SYMBOL_X), int(face->height() * SYMBOL_Y));
}

void SymbolView::drawBaseCost(int value)
{
    if (!_costLabel) {
        const int size = int(COST_LABEL_SIZE * _scaleFactor);
        _costLabel = std::make_shared<VelTextField>(
            size, size, std::to_string(value), AssetsHelper::FONT_BLUE_SMALL_BOLD_NUMBERS, COST_FONT_SIZE, COST_COLOR);
        _costLabel->setHAlign("right");
        _costLabel->setAutoScale(true);
        const auto& face = _button->upState();
        // Anchors the label to the face's lower right corner. At scale 1.5 the label is 30 wide,
        // so on a face 100 wide x is 100 - 30 - 7.5 = 62.5, cut to 62.
        _costLabel->setPosition(int(face->width() - size - COST_MARGIN_RIGHT * _scaleFactor),
                                int(face->height() - size - COST_MARGIN_BOTTOM * _scaleFactor));
        _costLabel->setTouchable(false);
        _button->contents()->addChild(_costLabel);
    } else {
        _costLabel->setText(std::to_string(value));
    }
    showCost(value);
}

void SymbolView::showCost(int value)
{
    // A cost of 0 is hidden, not shown as a zero.
    _costLabel->setVisible(value != 0);
}

void SymbolView::setSymbol(const std::string& symbol)
{
    _symbol = symbol;
    const bool wasWild = _wild;
    // Set here but not cleared for a letter: "*" followed by "E" leaves _wild true and _blank
    // false, which showApplySymbolToWild() relies on.
    if (symbol == BLANK) _wild = true;
    if (_wild != wasWild) drawWild();
    // Must come before drawSymbol, which hides the glyph while _blank is set.
    _blank = symbol == BLANK;
    _cost = intellect::WordsDictionary::getSymbolCost(lowerCase(symbol));
    drawSymbol(_symbol);
    drawBaseCost(_cost);
}

void SymbolView::reset()
{
    // Clears the look only; _symbol and _cost keep their values until the next setSymbol().
    if (_costLabel) _costLabel->setText("");
    if (_symbolImg) _symbolImg->setVisible(false);
    unwild();
}

void SymbolView::unwild()
{
    _wild = false;
    drawWild();
}

// Undoes showSelectionWild() in full: face, position and scale go back to those of a plain tile.
void SymbolView::drawWild()
{
    setFace(AssetsHelper::GRID_BAG_TILE);
    _button->setPosition(0, 0);
    _button->setScale(1);
}

void SymbolView::destroy()
{
    if (_symbolImg) _symbolImg->removeFromParent();
    if (_costLabel) _costLabel->removeFromParent();
    if (_button) _button->removeFromParent();
    _symbolImg.reset();
    _costLabel.reset();
    _button.reset();
    _tm.reset();
}

void SymbolView::showSelectionWild()
{
    if (!_wild) return;
    setFace(AssetsHelper::GRID_BAG_BLANK_TILE_SELECTION_SMALL);
    _button->setScale(SELECTED_WILD_SCALE);
    // The larger face is shifted by an offset that follows the tile's scale factor.
    _button->setPosition(PlatformSpecificUIConstants::UI_WILD_TILE_DX * _scaleFactor,
                         PlatformSpecificUIConstants::UI_WILD_TILE_DY * _scaleFactor);
}

void SymbolView::showDeSelectionWild()
{
    if (_wild) drawWild();
}

void SymbolView::showApplySymbolToWild()
{
    // Shrinks the tile only once a letter has been given; a tile that is still blank keeps its
    // selected look.
    if (_wild && !_blank) drawWild();
}

void SymbolView::showBlankDeselectionWild()
{
    if (_wild) drawWild();
}

void SymbolView::showDefaultView()
{
    // Unlike the methods above, resets the face whether or not the tile is wild, which also
    // removes a colour set by setColor().
    drawWild();
}

}  // namespace game::gameplay::bag
