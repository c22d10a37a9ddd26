#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/effects/Curve.h"
#include "engine/render/world/WorldRenderer.h"

namespace Ember {

/// One style of floating number, and all the numbers of that style that are showing. A number pops up, drifts and
/// fades in scaled time; none is an object of its own, and all are one batch.
class DamageNumber : public WorldRenderer {
public:
    /// The frames of the sprite, in order.
    static constexpr std::string_view alphabet = "0123456789KM!";

    struct Number {
        std::string text;
        Vec2 position;
        Vec2 travel;
        Color color;
        float age = 0;
    };

    /// Rounds to a whole number, in thousands or millions once that would grow long.
    static std::string Spell(float value);

    void Spawn(const Vec3& position, float value, Color color);
    std::span<const Number> Showing() const { return numbers; }

    void Paint(QuadList& quads) const override;
    void Load(const DataNode& settings) override;

private:
    void Update() override;

    const Sprite* glyphs = Sprite::White();
    std::string suffix;
    float size = 1;     ///< Times the sprite's own.
    float advance = 1;  ///< From glyph to glyph, as a fraction of a frame's width.
    float lifetime = 1;
    Vec2 offset{0};  ///< From the point that it is spawned at, in world units.
    Range scatter;   ///< Added to that on each axis, so that hits on one target do not cover each other.
    Range sideways;
    Range rise;
    Curve<float> travelOverLife{{{0, 0}, {1, 1}}};
    Curve<float> sizeOverLife{{{0, 1}}};
    Curve<float> alphaOverLife{{{0, 1}}};

    std::vector<Number> numbers;
    Random random;
};

}  // namespace Ember
