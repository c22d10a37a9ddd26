#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Ember {

/// One character with what the tags around it ask for.
struct Letter {
    char32_t character;
    float size;
    std::optional<Color> color;
};

/// Replaces `letters` with those of a UTF-8 text. Tags are `<color=#RRGGBB>` (or RGB, RRGGBBAA, or a plain name),
/// `<size=40>` (or 80%), `<font=...>` and their closing forms, and `<br>`. There is one font family, so every font
/// name gives it. A tag left open runs to the end, anything else in angle brackets is text, and a bad byte gives
/// U+FFFD.
void ParseRichText(std::string_view text, float size, std::vector<Letter>& letters);

}  // namespace Ember
