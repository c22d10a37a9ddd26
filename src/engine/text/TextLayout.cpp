#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"

namespace Ember {
namespace {

/// Shrinking goes in coarse steps, so that the atlas holds few sizes of each glyph.
constexpr float shrinkStep = 0.05f;
/// Canvas units by which text may exceed its box, so that a box made to measure is never too small.
constexpr float slack = 0.5f;

/// Chinese and Japanese lines may break between any two characters. Korean, like English, breaks at blanks.
bool BreaksFreely(char32_t c) {
    return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst =
        U" ,.!?:;)]%、。，．！？：；）】」』》〉’”％…・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view neverLast = U"([（【「『《〈‘“";
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    return before == ' ' || BreaksFreely(before) || BreaksFreely(after);
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style) {
    baseSize = style.size;
    ParseRichText(text, style.size, letters);
    advances.clear();
    for (const Letter& letter : letters) {
        const bool isBreak = letter.character == '\n';
        advances.push_back(isBreak ? 0
                                   : (Fonts::Advance(letter.character, style.weight) + style.tracking) * letter.size);
    }
}

void TextLayout::Fit(Vec2 box, const TextStyle& style) {
    box += slack;
    for (int step = 0;; ++step) {
        scale = std::max(1 - static_cast<float>(step) * shrinkStep, std::min(style.minScale, 1.f));
        Break(style.wraps ? box.x / scale : std::numeric_limits<float>::infinity());
        // The room above the first line and below the last is empty, and may hang out.
        const float inkHeight = extent.y - (lineHeight - 1) * baseSize;
        fits = extent.x * scale <= box.x && inkHeight * scale <= box.y;
        if ((fits && !splitsWord) || scale <= std::max(style.minScale, shrinkStep)) return;
    }
}

void TextLayout::Break(float width) {
    lines.clear();
    extent = Vec2(0);
    splitsWord = false;

    size_t first = 0;
    size_t lastChance = 0;  // The latest letter that could begin the next line.
    float used = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n') {
            AddLine(first, i);
            first = i + 1;
            used = 0;
            continue;
        }
        if (i > first && MayBreakBetween(letters[i - 1].character, character)) lastChance = i;
        used += advances[i];
        if (used <= width || character == ' ' || i == first) continue;

        splitsWord |= lastChance <= first;
        const size_t next = lastChance > first ? lastChance : i;
        AddLine(first, next);
        first = next;
        used = 0;
        i = next - 1;
    }
    if (!letters.empty()) AddLine(first, letters.size());
}

void TextLayout::AddLine(size_t first, size_t end) {
    while (end > first && letters[end - 1].character == ' ') --end;
    Line line{first, end, 0, first == end ? baseSize : 0};
    for (size_t i = first; i < end; ++i) {
        line.width += advances[i];
        line.size = std::max(line.size, letters[i].size);
    }
    lines.push_back(line);
    extent = {std::max(extent.x, line.width), extent.y + line.size * lineHeight};
}

}  // namespace Ember
