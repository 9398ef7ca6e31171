#pragma once

#include "platform/base/Rectangle.h"
#include "platform/textures/BitmapData.h"

#include <cstdint>
#include <memory>
#include <optional>

struct SDL_Texture;

namespace platform::textures {

class RootTexture;

// A picture to draw: a whole native texture (RootTexture) or a part of one (SubTexture).
// Sizes are in points; a texture of scale 3 has three pixels per point.
class Texture {
public:
    using Rectangle = base::Rectangle;

    virtual ~Texture() = default;

    // The size an image of it takes: the frame's when it has one, else the drawn area's.
    double width() const { return _frame ? _frame->width : contentWidth(); }
    double height() const { return _frame ? _frame->height : contentHeight(); }

    virtual double contentWidth() const = 0;
    virtual double contentHeight() const = 0;
    virtual double scale() const = 0;
    virtual RootTexture* root() = 0;
    // Where the drawn area lies in the root's native texture, in 0..1 units.
    virtual base::Rectangle uvRect() const = 0;
    virtual void dispose() = 0;

    SDL_Texture* native();
    // Trim offsets: where the drawn area sits inside the full picture (x, y are zero or negative).
    const std::optional<base::Rectangle>& frame() const { return _frame; }

    // Keeps a copy of the pixels for a restore after a lost context.
    static std::shared_ptr<Texture> fromBitmapData(const BitmapData& data, bool generateMipMaps = true,
                                                   bool optimizeForRenderToTexture = false, double scale = 1);
    // Keeps the shared pixels themselves: no copy of a whole atlas while its texture is made.
    static std::shared_ptr<Texture> fromBitmapData(std::shared_ptr<const BitmapData> data, bool generateMipMaps = true,
                                                   bool optimizeForRenderToTexture = false, double scale = 1);
    static std::shared_ptr<Texture> fromColor(double width, double height, uint32_t argb = 0xFFFFFFFF,
                                              bool optimizeForRenderToTexture = false, double scale = -1);
    static std::shared_ptr<Texture> empty(double width, double height, bool premultipliedAlpha = true,
                                          bool mipMapping = true, bool optimizeForRenderToTexture = false,
                                          double scale = -1);

protected:
    explicit Texture(std::optional<base::Rectangle> frame = std::nullopt) : _frame(frame) {}

private:
    static std::shared_ptr<Texture> uploaded(const BitmapData& data, bool generateMipMaps,
                                             bool optimizeForRenderToTexture, double scale);
    static void keepForRestore(RootTexture* root, std::shared_ptr<const BitmapData> data);

    std::optional<base::Rectangle> _frame;
};

}  // namespace platform::textures
