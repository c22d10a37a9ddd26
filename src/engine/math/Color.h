/*
 * Colour values whose arithmetic works channel by channel on the stored sRGB numbers, with no
 * conversion to linear light.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace Ember {

/// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Each byte maps 0 to 0 and 255 to 1: 0xFF8000 gives red 1, green 128 / 255, about 0.502,
        // and blue 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Does not clamp: `t` outside 0 to 1 extrapolates, and channels may leave their range.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace Ember
