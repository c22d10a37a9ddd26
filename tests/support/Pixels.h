#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/Color.h"
#include "engine/render/Bitmap.h"

namespace Ember {

inline void PrintTo(const Bitmap::Pixel& pixel, std::ostream* out) {
    *out << "rgb(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ')';
}

/// Matches a pixel of that colour, give or take the card's rounding.
MATCHER_P(Shows, color, "") {
    const Vec3 error = glm::abs(Vec3(arg.r, arg.g, arg.b) - 255.f * Vec3(color.r, color.g, color.b));
    return std::max({error.r, error.g, error.b}) <= 2;
}

}  // namespace Ember
