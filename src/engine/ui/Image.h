#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Ember {

/// Draws a sprite over its rectangle, in nine slices when the sprite has a border.
class Image : public Graphic {
public:
    /// What `fillAmount` uncovers: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    /// Null draws a plain rectangle.
    const Sprite* sprite = nullptr;
    /// Of a strip.
    int frame = 0;
    /// Keeps the sprite's shape, centred and as large as fits.
    bool preserveAspect = false;
    /// Canvas units to one pixel of the border. Borders also shrink by themselves where they would not fit.
    float borderScale = 1;

    Fill fill = Fill::Horizontal;
    /// From 0 to 1. A sliced bar keeps both its ends; anything else is cut off.
    float fillAmount = 1;
    /// Fills from the other end, or the other way round.
    bool fillReversed = false;

    void SetSprite(std::string_view address) { sprite = Sprite::Get(address); }
    void SetNativeSize();

    void Paint(Painter& painter, const Rect& rect) override;
    Vec2 PreferredSize(std::optional<float> width) override;
};

/// Stops touches and shows nothing.
class TouchArea : public Graphic {
public:
    TouchArea() { raycastTarget = true; }

    void Paint(Painter&, const Rect&) override {}
    Vec2 PreferredSize(std::optional<float>) override { return Vec2(0); }
};

}  // namespace Ember
