#pragma once

#include "core/assets/textureManager/ITextureManager.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "game/gameplay/board/cell/CellData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace game::gameplay::board {
class TileView;
}  // namespace game::gameplay::board

namespace game::gameplay::board::cell {

// One square of the board: its background, its multiplier face, the tile lying on it and, on a
// multiplier cell, the multiplier's animation over the neighbours when a scored word passes
// through. The animation is made at the cell's first highlight, with the multiplier's sound,
// and replayed silently ever after.
class CellView : public platform::display::Sprite {
public:
    using TextureManagerPtr = std::shared_ptr<core::assets::textureManager::ITextureManager>;
    using SoundManagerPtr = std::shared_ptr<core::sounds::soundManager::ISoundManager>;

    CellView(const CellData& model, TextureManagerPtr tm, SoundManagerPtr sm, double scaleFactor);
    ~CellView() override;

    const std::shared_ptr<TileView>& tile() const { return _tile; }
    int row() const { return _row; }
    int column() const { return _column; }
    const CellData& model() const { return *_model; }
    // Null until the first highlight that found frames.
    platform::display::MovieClip* multiplierAnimation() const { return _multiplier.get(); }

    void setRow(int value) { _row = value; }
    void setColumn(int value) { _column = value; }

    // Background, multiplier face and, for a restored letter, its frozen tile.
    void initialize();
    // A new tile for the model's letter, with a new id, on top of the cell.
    void updateSymbol();
    // Lets go of the tile without destroying it: the rack may take it over.
    void dissapearTileView();
    void freeze(const std::string& color);
    void removeTileViewFromDisplayList() {}
    // The end of a tile's flight onto the cell.
    void getBackTileViewToDisplayList();
    // Destroys the tile; the multiplier animation stays.
    void reset();
    void highlight(const std::string& toColor, double delay = 0);
    void setColor(const std::string& color);
    void drawBoardScore(int score, const std::string& multiplierType);
    void drawBaseScore();
    void destroy();

private:
    void playMultiplier();
    void onMultiplierComplete(platform::events::Event& event);
    void addImage(const std::string& name, const std::string& region);

    const CellData* _model;
    std::map<std::string, std::shared_ptr<platform::display::Image>> _tree;
    std::shared_ptr<TileView> _tile;
    std::shared_ptr<platform::display::MovieClip> _multiplier;
    core::assets::textureManager::ITextureManager::TextureList _multiplierAnimationTextures;
    int _row = 0;
    int _column = 0;
    TextureManagerPtr _tm;
    SoundManagerPtr _sm;
    double _scaleFactor;
};

}  // namespace game::gameplay::board::cell
