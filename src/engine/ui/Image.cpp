/*
 * Draws a sprite as a single quad, as nine slices or as a radial sector. `Image::Paint` settles
 * the frame, the area and the uncovered part, then hands a `Brush` to one of the three. The brush
 * turns spots between 0 and 1 into texture coordinates of the chosen frame, so the shape code need
 * not know where the frame lies.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

namespace Ember {
namespace {

constexpr Rect wholeSprite{Vec2(0), Vec2(1)};

/// Draws parts of one frame of a sprite. A spot on the sprite runs from 0 to 1 on both axes.
struct Brush {
    // The references make a brush valid just for the `Paint` call that built it.
    Painter& painter;
    const Sprite& sprite;
    Rect uv;
    Color color;

    QuadList::Vertex At(Vec2 position, Vec2 spot) const { return {position, glm::mix(uv.min, uv.max, spot), color}; }

    void Stamp(const Rect& rect, const Rect& spots) const {
        // Drops the slices that a border of zero width leaves without area.
        if (rect.IsEmpty()) return;
        painter.Draw({At(rect.min, spots.min), At({rect.max.x, rect.min.y}, {spots.max.x, spots.min.y}),
                      At(rect.max, spots.max), At({rect.min.x, rect.max.y}, {spots.min.x, spots.max.y})},
                     sprite.texture);
    }
};

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {glm::mix(rect.min, rect.max, fractions.min), glm::mix(rect.min, rect.max, fractions.max)};
}

Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 fits = rect.Size() / shape;
    // The smaller ratio wins: a square shape of 50 in 200 by 100 fits 4 and 2 times, so it becomes
    // 100 by 100.
    return Rect::Around(rect.Centre(), shape * std::min(fits.x, fits.y));
}

void PaintSliced(const Brush& brush, const Rect& rect, float scale) {
    const Vec4 border = brush.sprite.border;
    // The border is read as left, top, right, bottom, while `low` and `high` pair the left with
    // the bottom and the right with the top.
    const Vec2 low{border.x, border.w};
    const Vec2 high{border.z, border.y};
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1));
    // `room` is the scale at which opposite borders just meet. Two borders of 20 in a width of 30
    // give 0.75, so each takes 15 and the middle vanishes. One scale for both axes keeps the
    // corners in shape.
    scale = std::min({scale, room.x, room.y});

    const std::array edges{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // Unlike the edges, these ignore `scale`: a shrunken border still shows the whole border of
    // the sprite.
    const std::array spots{Vec2(0), low / brush.sprite.size, 1.f - high / brush.sprite.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            brush.Stamp({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                        {{spots[x].x, spots[y].y}, {spots[x + 1].x, spots[y + 1].y}});
        }
    }
}

/// A fan of triangles, each within one eighth of the turn so that none goes round a corner. `turns` lies in (0, 1).
void PaintSector(const Brush& brush, const Rect& rect, float turns, bool counterClockwise) {
    constexpr float eighth = 1.f / 8;
    const auto onRim = [&](float turn) {
        const Vec2 ray{std::sin(2 * pi * turn) * (counterClockwise ? -1 : 1), std::cos(2 * pi * turn)};
        // Dividing by the larger part pushes the ray out to the square's rim. An eighth of a turn
        // points equally right and up and lands on the corner (1, 1).
        const Vec2 spot = 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
        return brush.At(glm::mix(rect.min, rect.max, spot), spot);
    };
    const QuadList::Vertex hub = brush.At(rect.Centre(), Vec2(0.5f));
    // A fill of 0.3 needs 3 slices, the last of which runs from 0.25 to 0.3.
    const int slices = static_cast<int>(std::ceil(turns / eighth));
    for (int slice = 0; slice < slices; ++slice) {
        const float from = static_cast<float>(slice) * eighth;
        QuadList::Vertex first = onRim(from);
        QuadList::Vertex second = onRim(std::min(from + eighth, turns));
        // Keeps the winding the same for both directions.
        if (!counterClockwise) std::swap(first, second);
        // The repeated corner makes the quad a triangle.
        brush.painter.Draw({hub, first, second, second}, brush.sprite.texture);
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Owner().GetOrAdd<RectTransform>().SetSize(sprite->size);
}

Vec2 Image::PreferredSize(std::optional<float>) {
    return sprite ? sprite->size : Vec2(0);
}

void Image::Paint(Painter& painter, const Rect& rect) {
    // Written so that the NaN of an empty ratio draws nothing.
    if (!(fillAmount > 0) || color.a <= 0 || rect.IsEmpty()) return;
    const Sprite& shown = sprite ? *sprite : *Sprite::White();
    const Brush brush{painter, shown, shown.FrameUv(frame), color};
    const Rect area = preserveAspect ? FitInside(rect, shown.size) : rect;

    Rect uncovered = wholeSprite;
    if (fillAmount < 1) {
        if (fill == Fill::Radial) return PaintSector(brush, area, fillAmount, fillReversed);
        const int axis = fill == Fill::Horizontal ? 0 : 1;
        // A reversed fill of 0.3 uncovers 0.7 to 1.
        uncovered.min[axis] = fillReversed ? 1 - fillAmount : 0;
        uncovered.max[axis] = uncovered.min[axis] + fillAmount;
    }
    // The plain path cuts rectangle and sprite alike: a bar of 200 at 0.25 shows the first quarter
    // of the sprite over 50 units. The sliced path fits all nine slices into those 50. Keeping the
    // aspect takes the plain path even with a border.
    if (shown.border == Vec4(0) || preserveAspect) {
        brush.Stamp(PartOf(area, uncovered), uncovered);
    } else {
        PaintSliced(brush, PartOf(area, uncovered), borderScale);
    }
}

}  // namespace Ember
