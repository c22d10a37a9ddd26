/*
 * Text becomes quads in two cached stages: letters are set for a text, style and font region, then
 * fitted to a box. The setters merely mark the first stage as out of date; `LayoutFor` redoes what
 * is needed once painting, measuring or the overflow check asks for it. All three share one
 * layout, which holds the fit of the last box asked for. Painting walks its lines downward and
 * draws a quad per layer for each letter that has a texture.
 */
#include "engine/ui/Label.h"

#include <charconv>
#include <limits>

namespace Ember {
namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();
constexpr float defaultWidth = 400;
/// Glyphs fall between pixels and swell in animations; drawn this much larger than they show, they stay sharp.
constexpr float oversampling = 1.5f;
/// From the baseline, as fractions of the size: where a two-coloured line has its pure colours.
constexpr float gradientFoot = -0.05f;
constexpr float gradientTop = 0.8f;

/// How much of the free room lies before the text.
float ShareBefore(TextAlign align) {
    return align == TextAlign::Start ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

QuadList::Quad QuadOf(const Rect& box, const Rect& uv, Color foot, Color top) {
    return {{{box.min, uv.min, foot},
             {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, foot},
             {box.max, uv.max, top},
             {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, top}}};
}

}  // namespace

void Label::SetText(std::string_view value) {
    if (value == text) return;
    text.assign(value);
    measuredIn.reset();
}

void Label::SetNumber(long long value) {
    // The longest value, -9223372036854775808, has 19 digits and a sign; `digits10` is 18, so two
    // more make 20. No terminator is written, so the view ends where `to_chars` stopped.
    char digits[std::numeric_limits<long long>::digits10 + 2];
    SetText({digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
}

void Label::SetStyle(const TextStyle& value) {
    style = value;
    color = value.color;
    measuredIn.reset();
}

void Label::SetFontSize(float size) {
    style.size = size;
    measuredIn.reset();
}

const TextLayout& Label::LayoutFor(Vec2 box) {
    if (measuredIn != Fonts::CurrentRegion()) {
        layout.Set(text, style);
        measuredIn = Fonts::CurrentRegion();
        // A fit belongs to one setting of the letters, so even an unchanged box must be fitted
        // again.
        fittedTo.reset();
    }
    if (fittedTo != box) {
        layout.Fit(box, style);
        fittedTo = box;
    }
    return layout;
}

bool Label::Overflows() {
    return !LayoutFor(Owner().GetOrAdd<RectTransform>().Size()).Fits();
}

Vec2 Label::PreferredSize(std::optional<float> width) {
    // A width counts only for a style that wraps; otherwise the text is measured as if it had
    // endless room.
    return LayoutFor({style.wraps ? width.value_or(unbounded) : unbounded, unbounded}).Extent();
}

void Label::Paint(Painter& painter, const Rect& rect) {
    // Called for its effect: `PaintLayer` is const and reads `layout` as it stands, which may
    // still be fitted to a box that was only measured.
    LayoutFor(rect.Size());
    // All outlines go first, or each would cover the letter before it.
    if (style.outline > 0) PaintLayer(painter, rect, style.outline);
    PaintLayer(painter, rect, 0);
}

void Label::PaintLayer(Painter& painter, const Rect& rect, float outline) const {
    const float scale = layout.Scale();
    // Oversampling alone never lifts the scale past 1: 0.5 becomes 0.75, 0.8 becomes 1, and 2
    // stays 2.
    const float pixelScale = std::max(painter.PixelScale(), std::min(painter.PixelScale() * oversampling, 1.f));
    const Color outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);

    float top = rect.max.y - (rect.Size().y - layout.Extent().y) * ShareBefore(style.vertical);
    for (const TextLayout::Line& line : layout.Lines()) {
        Vec2 pen(rect.min.x + (rect.Size().x - line.width * scale) * ShareBefore(style.horizontal),
                 top - line.size * scale * TextLayout::ascent);
        // The pen advances in the loop header, so a letter without a texture, skipped below, still
        // takes its room.
        for (size_t i = line.first; i < line.end; pen.x += layout.Advances()[i++] * scale) {
            const Letter& letter = layout.Letters()[i];
            const float size = letter.size * scale;
            const auto pixelSize = static_cast<int>(std::lround(size * pixelScale));
            const Fonts::Glyph& glyph = Fonts::Rasterise(letter.character, style.weight, pixelSize, outline);
            if (!glyph.texture) continue;
            // The box uses the exact size, not the whole number of pixels that the glyph was drawn
            // at, so rounding does not change the letter's extent.
            const Rect box{pen + glyph.box.min * size, pen + glyph.box.max * size};
            const auto ink = [&](float height) { return outline > 0 ? outlineColor : InkAt(letter, height); };
            painter.Draw(QuadOf(box, glyph.uv, ink(glyph.box.min.y), ink(glyph.box.max.y)), glyph.texture);
        }
        top -= line.size * scale * TextLayout::lineHeight;
    }
}

// A tag's colour wins over the gradient. Between the two pure colours the mix is linear: height
// 0.375 gives 0.425 / 0.85, so halfway. The foot colour's own alpha is replaced by that of
// `color`.
Color Label::InkAt(const Letter& letter, float height) const {
    if (letter.color) return letter.color->WithAlpha(letter.color->a * color.a);
    if (!style.footColor) return color;
    const float up = std::clamp((height - gradientFoot) / (gradientTop - gradientFoot), 0.f, 1.f);
    return Lerp(style.footColor->WithAlpha(color.a), color, up);
}

Node Text(std::string text, const TextStyle& style) {
    return Box()
        .Size(defaultWidth, style.size * TextLayout::lineHeight)
        .With<Label>([text = std::move(text), style](Label& label) {
            label.SetStyle(style);
            label.SetText(text);
        });
}

}  // namespace Ember
