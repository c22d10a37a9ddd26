#pragma once

#include <string>
#include <string_view>

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Node.h"

namespace Ember {

/// Draws UTF-8 text with the tags of `ParseRichText`. Its `color` is that of letters outside any colour tag,
/// and its alpha fades all of them with their outline.
class Label : public Graphic {
public:
    const std::string& GetText() const { return text; }
    /// These allocate only for a text longer than any that the label has held.
    void SetText(std::string_view value);
    void SetNumber(long long value);

    const TextStyle& Style() const { return style; }
    /// Also sets `color`.
    void SetStyle(const TextStyle& value);
    void SetFontSize(float size);

    /// Whether the text spills out of the rectangle even after wrapping and shrinking.
    bool Overflows();

    void Paint(Painter& painter, const Rect& rect) override;
    Vec2 PreferredSize(std::optional<float> width) override;

private:
    const TextLayout& LayoutFor(Vec2 box);
    void PaintLayer(Painter& painter, const Rect& rect, float outline) const;
    Color InkAt(const Letter& letter, float height) const;

    std::string text;
    TextStyle style;
    TextLayout layout;
    std::optional<Fonts::Region> measuredIn;  ///< Empty when the text or the style has changed since.
    std::optional<Vec2> fittedTo;
};

/// A label, one line high and 400 wide until told otherwise.
Node Text(std::string text, const TextStyle& style = {});

}  // namespace Ember
