#pragma once

#include "platform/textures/Texture.h"

namespace platform::textures {

// A rectangle of another texture, in that texture's points.
class SubTexture : public Texture {
public:
    SubTexture(std::shared_ptr<Texture> parent, base::Rectangle region, bool ownsParent = false,
               std::optional<base::Rectangle> frame = std::nullopt);

    const std::shared_ptr<Texture>& parent() const { return _parent; }
    const base::Rectangle& region() const { return _region; }
    bool ownsParent() const { return _ownsParent; }

    double contentWidth() const override { return _region.width; }
    double contentHeight() const override { return _region.height; }
    double scale() const override { return _parent->scale(); }
    RootTexture* root() override { return _parent->root(); }
    base::Rectangle uvRect() const override;
    // Disposes the parent only when this texture owns it.
    void dispose() override;

private:
    std::shared_ptr<Texture> _parent;
    base::Rectangle _region;
    bool _ownsParent;
};

}  // namespace platform::textures
