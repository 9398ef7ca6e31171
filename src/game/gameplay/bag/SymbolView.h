#pragma once

#include "core/assets/textureManager/ITextureManager.h"
#include "game/gameplay/bag/IBaseSymbolView.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace core::ui::components::textfield {
class VelTextField;
}  // namespace core::ui::components::textfield

namespace game::gameplay::bag {

// One letter tile: a button whose contents hold the face, the letter's glyph and its points.
// The glyph comes from the upper-cased letter and the points from the lower-cased one. A wild
// tile is a blank, or a former blank whose chosen letter is not confirmed yet (unwild confirms
// it); only the rack tells the two looks of a wild tile apart (white, or gold while selected).
class SymbolView : public platform::display::Sprite, public IBaseSymbolView {
public:
    using TextureManagerPtr = std::shared_ptr<core::assets::textureManager::ITextureManager>;
    using VelTextField = core::ui::components::textfield::VelTextField;

    // scaleFactor: the view's, 1 or 3.
    SymbolView(TextureManagerPtr tm, const std::string& symbol, double scaleFactor);
    ~SymbolView() override;

    const std::string& symbol() const override { return _symbol; }
    int id() const { return _id; }
    bool blank() const { return _blank; }
    bool wild() const { return _wild; }
    int cost() const { return _cost; }
    platform::display::Button* button() const { return _button.get(); }
    // Null until a glyph was found for a letter.
    platform::display::Image* symbolImage() const { return _symbolImg.get(); }
    VelTextField* costLabel() const { return _costLabel.get(); }
    // The face's size at the button's present scale, in the tile's space.
    double faceWidth() const;
    double faceHeight() const;

    void setSymbol(const std::string& symbol) override;
    void setId(int value) { _id = value; }
    // "green", "blue" or "red".
    void setColor(const std::string& color);

    // Back to a plain white tile with an empty points label, for the rack's pool.
    virtual void reset();
    void unwild();
    virtual void destroy();

    // Looks of a wild tile; each does nothing on a tile that is not wild.
    void showSelectionWild();
    void showDeSelectionWild();
    // Also nothing on a tile that is still a blank.
    void showApplySymbolToWild();
    void showBlankDeselectionWild();
    // The plain white look, for any tile.
    void showDefaultView();

protected:
    void setFace(const std::string& region);
    void drawSymbol(const std::string& symbol);
    void drawBaseCost(int value);
    // The points label is visible only for points other than 0.
    void showCost(int value);

    std::shared_ptr<platform::display::Button> _button;
    TextureManagerPtr _tm;
    double _scaleFactor;
    std::string _symbol;
    std::shared_ptr<platform::display::Image> _symbolImg;
    int _cost = 0;
    std::shared_ptr<VelTextField> _costLabel;
    bool _blank = false;
    bool _wild = false;
    int _id = 0;

private:
    void draw();
    void drawWild();
};

}  // namespace game::gameplay::bag
