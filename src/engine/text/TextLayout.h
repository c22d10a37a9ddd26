#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace Ember {

/// A text broken into lines. It keeps its storage from one text to the next.
class TextLayout {
public:
    struct Line {
        size_t first;
        size_t end;
        float width;
        float size;  ///< Of its largest letter.
    };

    /// Takes a new text and measures its letters.
    void Set(std::string_view text, const TextStyle& style);
    /// Breaks the lines for a box, shrinking as far as the style allows. Either side of the box may be infinite.
    void Fit(Vec2 box, const TextStyle& style);

    /// Sizes and widths below are before this factor.
    float Scale() const { return scale; }
    std::span<const Letter> Letters() const { return letters; }
    std::span<const float> Advances() const { return advances; }
    std::span<const Line> Lines() const { return lines; }
    /// Of all lines together, as drawn.
    Vec2 Extent() const { return extent * scale; }
    bool Fits() const { return fits; }

    /// From one line's top to the next one's, and from its top to its baseline, as fractions of the size.
    static constexpr float lineHeight = 1.25f;
    static constexpr float ascent = 1;

private:
    void Break(float width);
    void AddLine(size_t first, size_t end);

    std::vector<Letter> letters;
    std::vector<float> advances;
    std::vector<Line> lines;
    float baseSize = 0;
    float scale = 1;
    Vec2 extent{0};
    bool splitsWord = false;
    bool fits = true;
};

}  // namespace Ember
