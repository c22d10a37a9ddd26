#pragma once

#include "engine/render/world/WorldRenderer.h"
#include "engine/ui/Label.h"

namespace Ember {

/// A line of text in the world, centred on its object. Its sizes are in pixels of the art.
///
/// In a template: `size`, `color`, `outline` and `outlineColor`, as in `TextStyle`.
class WorldLabel final : public WorldRenderer {
public:
    /// Its text, style and colour.
    Label& Text() { return label; }

    void Paint(QuadList& quads) const override;
    void Load(const DataNode& settings) override;

private:
    mutable Label label;  ///< Painting lays it out.
};

}  // namespace Ember
