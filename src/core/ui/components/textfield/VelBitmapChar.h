#pragma once

#include <map>
#include <memory>

namespace platform::display {
class Image;
}  // namespace platform::display
namespace platform::textures {
class Texture;
}  // namespace platform::textures

namespace core::ui::components::textfield {

// One glyph of a bitmap font: its atlas image and where it sits relative to the pen.
class VelBitmapChar {
public:
    using TexturePtr = std::shared_ptr<platform::textures::Texture>;

    VelBitmapChar(int id, TexturePtr texture, double xOffset, double yOffset, double xAdvance);

    int charID() const { return _charID; }
    const TexturePtr& texture() const { return _texture; }
    double xOffset() const { return _xOffset; }
    double yOffset() const { return _yOffset; }
    double xAdvance() const { return _xAdvance; }
    // 0 without a texture.
    double width() const;
    double height() const;

    // Kerning against the character that comes before this one.
    void addKerning(int charID, double amount);
    double getKerning(int charID) const;

    std::shared_ptr<platform::display::Image> createImage() const;

private:
    int _charID;
    TexturePtr _texture;
    double _xOffset;
    double _yOffset;
    double _xAdvance;
    std::map<int, double> _kernings;
};

}  // namespace core::ui::components::textfield
