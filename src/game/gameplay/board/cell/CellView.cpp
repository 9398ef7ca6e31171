/*
 * Builds one square of the board from layers: the back, the multiplier picture, the tile and,
 * above them, the multiplier animation. Letter, owner and multiplier are read from the cell's
 * data, which this code never changes. A tile comes from updateSymbol and leaves either through
 * dissapearTileView, which lets it live on elsewhere, or through reset, which destroys it. Calls
 * that act on the tile do nothing while the cell is empty.
 */
#include "game/gameplay/board/cell/CellView.h"

#include "game/gameplay/bag/TileViewColorType.h"
#include "game/gameplay/board/TileView.h"
#include "game/gameplay/board/cell/CellOwnerType.h"
#include "platform/animation/Juggler.h"
#include "platform/base/Trace.h"
#include "platform/display/TouchEvent.h"
#include "setting/AssetsHelper.h"
#include "setting/PlatformSpecificUIConstants.h"
#include "setting/SoundConstants.h"
#include "utils/Utility.h"

namespace game::gameplay::board::cell {

namespace {

using bag::TileViewColorType;
using platform::animation::Juggler;
using setting::AssetsHelper;
using setting::PlatformSpecificUIConstants;

const std::string BACK = "back";
const std::string MULTIPLIER = "multiplier";
constexpr double FRAME_RATE = 30;
constexpr double MULTIPLIER_ANIMATION_Y = -60;

}  // namespace

// The data is held by address and read again for each new tile, so it must outlive the cell view.
CellView::CellView(const CellData& model, TextureManagerPtr tm, SoundManagerPtr sm, double scaleFactor)
    : _model(&model), _tm(std::move(tm)), _sm(std::move(sm)), _scaleFactor(scaleFactor)
{}

CellView::~CellView()
{
    // The juggler and the listener would otherwise still refer to a cell that no longer exists.
    if (_multiplier) {
        _multiplier->removeEventListener(platform::events::Event::COMPLETE, this, &CellView::onMultiplierComplete);
        Juggler::main().remove(_multiplier.get());
    }
}

void CellView::addImage(const std::string& name, const std::string& region)
{
    const auto texture = _tm->getTextureInAtlas(region);
    // A missing picture is traced and left out, and the cell works on without it.
    if (!texture) return platform::base::trace("Error :: no cell picture", region);
    auto image = std::make_shared<platform::display::Image>(texture);
    // The size is set from the tile constants, so the picture fills the square whatever the size
    // of its texture.
    image->setWidth(PlatformSpecificUIConstants::TILE_WIDTH * _scaleFactor);
    image->setHeight(PlatformSpecificUIConstants::TILE_HEIGHT * _scaleFactor);
    image->setName(name);
    // Kept by name so that destroy can find the picture and take it off.
    _tree[name] = image;
    addChild(image);
}

void CellView::initialize()
{
    // The order of adding is the order of stacking: back, multiplier picture, then tile.
    addImage(BACK, AssetsHelper::GRID_TILE_EMPTY_BACK);
    if (const auto& multiplier = _model->multiplier())
        addImage(MULTIPLIER, AssetsHelper::getMultiplierTileAsset(multiplier->type(), multiplier->value()));
    if (_model->hasSymbol()) {
        updateSymbol();
        // Only the opponent's mark gives red; every other mark, "none" included, gives blue. This
        // must follow updateSymbol, because freeze needs the tile.
        freeze(_model->owner() == CellOwnerType::OPPONENT ? TileViewColorType::RED : TileViewColorType::BLUE);
        drawBaseScore();
    }
}

void CellView::updateSymbol()
{
    // Each call makes a new tile with a fresh id, so what was done to an earlier tile, such as
    // freezing, does not carry over.
    _tile = std::make_shared<TileView>(_tm, _model->symbol(), _scaleFactor);
    _tile->setId(utils::Utility::generateUniqueId());
    addChild(_tile);
    // The multiplier animation stays above the tile.
    if (_multiplier && _multiplier->parent() == this) addChild(_multiplier);
}

// Lets go of the tile without destroying it, because a pressed tile is handed on and carried by
// the player's finger.
void CellView::dissapearTileView()
{
    if (!_tile) return;
    _tile->removeEventListeners(platform::display::TouchEvent::TOUCH);
    _tile->removeFromParent();
    _tile.reset();
}

void CellView::freeze(const std::string& color)
{
    if (!_tile) return;
    _tile->removeEventListeners(platform::display::TouchEvent::TOUCH);
    _tile->freeze(color);
}

void CellView::getBackTileViewToDisplayList()
{
    if (!_tile) return;
    _tile->setPosition(0, 0);
    // The tile takes the animation's index and pushes it up by one: with back, picture and
    // animation at 0, 1 and 2, the tile goes to 2 and the animation to 3. Without an animation it
    // goes on top.
    addChildAt(_tile, _multiplier && _multiplier->parent() == this ? getChildIndex(_multiplier.get()) : numChildren());
}

void CellView::reset()
{
    if (!_tile) return;
    // Unlike a lifted tile, this one is finished, so its blink and label tweens are ended too.
    // removeFromParent also works for a tile in flight, whose parent is the board.
    _tile->destroy();
    _tile->removeEventListeners(platform::display::TouchEvent::TOUCH);
    _tile->removeFromParent();
    _tile.reset();
}

void CellView::highlight(const std::string& toColor, double delay)
{
    // The animation belongs to the square and not to the letter, so it runs even when there is no
    // tile.
    playMultiplier();
    if (_tile) _tile->highlight(toColor, delay);
}

void CellView::playMultiplier()
{
    const auto& multiplier = _model->multiplier();
    if (!multiplier || multiplier->value() == 0 || multiplier->type().empty()) return;
    // The clip is made at the first highlight and kept for later ones. If no frames are found, the
    // cell goes without an animation.
    if (!_multiplier) {
        if (_multiplierAnimationTextures.empty())
            _multiplierAnimationTextures = _tm->getTextures(
                AssetsHelper::getMultiplierAnimationByMultiplierConfig(multiplier), _multiplierAnimationTextures);
        if (_multiplierAnimationTextures.empty()) return;
        _multiplier = std::make_shared<platform::display::MovieClip>(_multiplierAnimationTextures, FRAME_RATE);
        _multiplier->setLoop(false);
        _sm->playSound(setting::SoundConstants::getMultiplierSoundByMultiplierConfig(multiplier));
        _multiplier->setPosition(0, MULTIPLIER_ANIMATION_Y * _scaleFactor);
        addChild(_multiplier);
    }
    _multiplier->stop();
    _multiplier->play();
    _multiplier->setVisible(true);
    // Added for every run, since onMultiplierComplete takes it off at the end of each.
    _multiplier->addEventListener(platform::events::Event::COMPLETE, this, &CellView::onMultiplierComplete);
    Juggler::main().add(_multiplier);
    // The clip starts above its own square, so the whole cell is raised to keep other cells from
    // covering it.
    if (auto* board = parent()) board->addChild(shared_from_this());
}

void CellView::onMultiplierComplete(platform::events::Event&)
{
    _multiplier->removeEventListener(platform::events::Event::COMPLETE, this, &CellView::onMultiplierComplete);
    // The clip stays a child of the cell, hidden, until the next highlight shows it again.
    _multiplier->setVisible(false);
    Juggler::main().remove(_multiplier.get());
}

void CellView::setColor(const std::string& color)
{
    if (_tile) _tile->setColor(color);
}

void CellView::drawBoardScore(int score, const std::string& multiplierType)
{
    if (_tile) _tile->drawBoardCost(score, multiplierType);
}

void CellView::drawBaseScore()
{
    // The multiplier goes along because a tile's resting score on the board includes the cell's
    // letter multiplier.
    if (_tile) _tile->resetCostToBaseBoardCost(_model->multiplier());
}

void CellView::destroy()
{
    reset();
    for (auto& [name, image] : _tree) image->removeFromParent();
    _tree.clear();
    // The parent may hold a reference to this cell, so the caller should keep its own during the
    // call, as the board's cell list does.
    removeFromParent();
}

}  // namespace game::gameplay::board::cell
