#pragma once

#include "platform/base/Matrix.h"
#include "platform/base/Rectangle.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform::textures {
class Texture;
}  // namespace platform::textures

namespace platform::render {

class RenderTarget;

// Draws quads through SDL_RenderGeometry under a stack of affine transforms. Quads of one native
// texture in a row go out as one call. A frame's geometry is gathered first and drawn by
// drawFrame(), so a frame equal to the one drawn last can be left undrawn (sameAsDrawn()).
class RenderSupport {
public:
    // Draws with the target's renderer of the moment, which a device reset replaces.
    explicit RenderSupport(RenderTarget& target);

    SDL_Renderer* renderer() const;
    const base::Matrix& modelViewMatrix() const { return _matrices.back(); }
    // Geometry calls of the frame gathered since beginFrame().
    int drawCount() const { return int(_frame.batches.size()); }

    // The transform from stage points to target pixels, under everything else.
    void setProjection(const base::Matrix& projection);
    void pushMatrix();
    void popMatrix();
    // The matrix applies before the current one: a child's transform inside its parent.
    void prependMatrix(const base::Matrix& matrix);

    // A rectangle of the current space in a colour (0xRRGGBB) and alpha; with a texture, the
    // colour tints it.
    void drawQuad(const base::Rectangle& area, uint32_t color, double alpha, textures::Texture* texture);
    void finishQuadBatch();

    // Forgets the geometry gathered so far: a new frame starts.
    void beginFrame();
    // The gathered geometry is the same, call for call, as the frame drawn last.
    bool sameAsDrawn() const;
    // Makes the gathered geometry calls; they become the frame drawn last.
    void drawFrame();

private:
    // A textured piece's area in pixels times its texture's longer side stays below this (the
    // software rasteriser goes wrong near four times as much); a quad is cut into at most
    // MAX_PIECES by MAX_PIECES pieces.
    static constexpr double MAX_PIXELS_TIMES_TEXTURE_SIDE = 134217728.0;
    static constexpr int MAX_PIECES = 64;

    // One geometry call: a texture and a run of the frame's vertices and indices, the indices
    // counted from the run's first vertex.
    struct Batch {
        SDL_Texture* texture;
        size_t firstVertex, vertexCount, firstIndex, indexCount;
        bool operator==(const Batch&) const = default;
    };
    struct Frame {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Batch> batches;
        void clear();
    };

    RenderTarget* _target;
    std::vector<base::Matrix> _matrices;
    Frame _frame;  // being gathered
    Frame _drawn;  // drawn last
    size_t _batchFirstVertex = 0, _batchFirstIndex = 0;
    SDL_Texture* _batchTexture = nullptr;
    int _batchTextureSide = 0;  // the longer side of the batch's texture in pixels
};

}  // namespace platform::render
