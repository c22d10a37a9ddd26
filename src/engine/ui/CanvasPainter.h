#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace Ember {

/// Turns placed graphics into clipped quads on the screen. Quads that do not overlap may change places, so that the
/// pictures of a whole page, and then its texts, each go into one batch.
class CanvasPainter final : private Painter {
public:
    /// Over everything painted before.
    void Paint(const PlacedGraphic& graphic);
    /// Appends all that was painted, and begins afresh.
    void Flush(QuadList& output);

private:
    /// Consecutive quads of one graphic that share a texture.
    struct Run {
        const Texture* texture;
        const Material* material;
        size_t first;
        size_t count;
        Rect bounds;
        int batch;
    };

    void Draw(const QuadList::Quad& quad, const Texture* texture) override;
    float PixelScale() const override { return placed->pixelScale; }
    void AddClipped(const QuadList::Quad& quad);
    void AssignBatches();

    const PlacedGraphic* placed = nullptr;
    bool runIsOpen = false;
    std::vector<QuadList::Quad> quads;
    std::vector<Run> runs;
};

}  // namespace Ember
