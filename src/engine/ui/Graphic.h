#pragma once

#include <memory>
#include <optional>

#include "engine/render/QuadList.h"
#include "engine/ui/RectTransform.h"

namespace Ember {

/// Takes one graphic's quads in its own space, and places, fades and clips them for the canvas.
class Painter {
public:
    virtual void Draw(const QuadList::Quad& quad, const Texture* texture) = 0;
    /// Screen pixels to one canvas unit, for graphics that rasterise themselves.
    virtual float PixelScale() const = 0;

protected:
    ~Painter() = default;
};

/// Something that the canvas draws inside its object's `RectTransform`.
class Graphic : public Component {
public:
    Color color;
    /// Null draws plainly.
    std::shared_ptr<Material> material;
    /// Whether it stops touches that land on it.
    bool raycastTarget = false;

    virtual void Paint(Painter& painter, const Rect& rect) = 0;
    /// The size that shows all of its content, given a width to wrap at. Content fitting and layout groups ask.
    virtual Vec2 PreferredSize(std::optional<float> width) = 0;
};

}  // namespace Ember
