/*
 * Holds the screen's size in pixels and reads one from text.
 */
#include "engine/platform/Screen.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace Ember::Screen {
namespace {

constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

Int2 size{540, 960};

}  // namespace

Int2 Size() {
    return size;
}

void SetSize(Int2 pixels) {
    // Neither side drops below 1, so dividing by the size is possible.
    size = glm::max(pixels, Int2(1));
}

Int2 ParseSize(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Int2 parsed{0};
    char separator = 0;
    stream >> parsed.x >> separator >> parsed.y;
    // `eof` holds only if the text ends with the second number, so "540x960px" is refused. In
    // "540x" the height stays 0 and fails the range.
    if (!stream.eof() || separator != 'x' || glm::clamp(parsed, shortestSide, longestSide) != parsed) {
        throw std::runtime_error(
            fmt::format("Give the size as in 540x960, with each side from {} to {}.", shortestSide, longestSide));
    }
    return parsed;
}

}  // namespace Ember::Screen
