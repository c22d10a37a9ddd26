#pragma once

#include <optional>

#include "engine/math/Color.h"

namespace Ember {

enum class FontWeight { Bold, Regular };
/// Left or top, the middle, right or bottom.
enum class TextAlign { Start, Centre, End };

/// How a label sets its text, in canvas units. The functions give a changed copy: `body.Sized(40).Left()`.
struct TextStyle {
private:
    // Defined before its callers, so that every compiler can evaluate them in constant expressions.
    template <class T>
    constexpr TextStyle Changed(T TextStyle::*member, T value) const {
        TextStyle copy = *this;
        copy.*member = value;
        return copy;
    }

public:
    float size = 40;
    Color color;
    /// When set, each line runs from `color` at its top to this at its foot.
    std::optional<Color> footColor;
    FontWeight weight = FontWeight::Bold;
    /// The width of the outline as a fraction of the size.
    float outline = 0;
    Color outlineColor = Colors::black;
    TextAlign horizontal = TextAlign::Centre;
    TextAlign vertical = TextAlign::Centre;
    bool wraps = false;
    /// Text that does not fit shrinks, down to this fraction of its size.
    float minScale = 1;
    /// Added between letters, as a fraction of the size.
    float tracking = 0;

    constexpr TextStyle Sized(float value) const { return Changed(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const {
        return Changed(&TextStyle::color, value).Changed(&TextStyle::footColor, std::optional<Color>());
    }
    constexpr TextStyle Left() const { return Changed(&TextStyle::horizontal, TextAlign::Start); }
    constexpr TextStyle Right() const { return Changed(&TextStyle::horizontal, TextAlign::End); }
    constexpr TextStyle Top() const { return Changed(&TextStyle::vertical, TextAlign::Start); }
    constexpr TextStyle Wrapped(bool value = true) const { return Changed(&TextStyle::wraps, value); }
    constexpr TextStyle Tracked(float value) const { return Changed(&TextStyle::tracking, value); }

    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace Ember
