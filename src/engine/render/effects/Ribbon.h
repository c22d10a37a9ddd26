#pragma once

#include <array>

#include "engine/render/QuadList.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/Curve.h"

namespace Ember {

/// How trails look. The sprite is stretched along the trail with its right end at the head; curves run from the head.
struct RibbonStyle {
    const Sprite* sprite = Sprite::White();
    float width = 0.3f;      ///< In world units.
    float lifetime = 0.25f;  ///< How many seconds of the path show.
    Curve<float> widthOverLength{{{0, 1}, {1, 0}}};
    Curve<Color> colorOverLength{{{0, Colors::white}}};
};

void ReadValue(const DataNode& node, RibbonStyle& style);

/// The recent path of a moving point, drawn as a band. Once it is no longer extended, its tail catches up.
class Ribbon {
public:
    /// Ages the path and drops what has grown too old.
    void Advance(float seconds, const RibbonStyle& style);
    void Extend(Vec2 head);
    bool IsEmpty() const { return count == 0; }

    void Paint(QuadList& quads, const RibbonStyle& style, const Material* material, Color tint) const;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    /// Half a second at 60 frames a second. The path lies in the ribbon itself, so a new trail allocates nothing.
    static constexpr size_t maxPoints = 32;

    void DropFromTail(size_t howMany);

    std::array<Point, maxPoints> points{};  ///< From tail to head.
    size_t count = 0;
};

}  // namespace Ember
