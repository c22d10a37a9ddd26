/*
 * Turns UTF-8 text with tags into a flat list of letters, each carrying its own size and colour.
 * The parser tries a tag at each opening bracket; if ApplyTag refuses it, only the bracket itself
 * becomes a letter and reading goes on right behind it. Open tags live on one stack for sizes and
 * one for colours, and Add stamps each letter with the two tops. Since the stacks are separate,
 * tags of different kinds may overlap without nesting properly.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <utility>

namespace Ember {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr float largestSize = 1000;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE4 is 1110 0100, so three bytes.
    // None means ASCII, and a single one is a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    // The mask keeps the lead's payload, 0x0F for three bytes. E4 B8 AD goes from 0x4 to 0x138 to
    // 0x4E2D.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, so a sequence cut short does not swallow the
        // letter or tag behind it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses characters written with more bytes than they need: C0 80 decodes to 0, which is
    // below the 0x80 that two bytes start from.
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < smallestOfLength[length] || character > 0x10FFFF || isSurrogate ? replacementCharacter
                                                                                       : character;
}

std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, uint32_t> named[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF5A4F},    {"green", 0x7FE06B},
        {"blue", 0x5AB8FF},  {"yellow", 0xFFD95A}, {"orange", 0xFF9A3C}, {"grey", 0xA0A0A0}};
    for (const auto& [name, rgb] : named) {
        if (value == name) return Color::Hex(rgb);
    }
    if (!value.starts_with('#')) return {};
    value.remove_prefix(1);
    uint32_t bits = 0;
    // Every character must be a hex digit. Values with too many digits get past this test and are
    // refused by their length below, as is a lone '#'.
    if (std::from_chars(value.begin(), value.end(), bits, 16).ptr != value.end()) return {};
    switch (value.size()) {
        // Spreads the three digits apart and doubles each: F80 becomes 0xF0800, and times 0x11
        // that is 0xFF8800.
        case 3: return Color::Hex(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11);
        case 6: return Color::Hex(bits);
        case 8: return Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
        default: return {};
    }
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool relative = value.ends_with('%');
    if (relative) value.remove_suffix(1);
    float size = 0;
    // Written as a negation so that NaN is refused too. A number out of range leaves `size` at 0
    // and fails here as well.
    if (std::from_chars(value.begin(), value.end(), size).ptr != value.end() || !(size > 0)) return {};
    // With a base of 40, 80% gives 32. The base is always the text's own size, so nested
    // percentages do not multiply.
    return std::min(relative ? size * baseSize / 100 : size, largestSize);
}

/// The values of the open tags of one kind. Tags nested deeper than it has room for replace the innermost.
template <class T>
class TagStack {
public:
    explicit TagStack(T outside) { values[0] = outside; }

    const T& Top() const { return values[std::min(depth, values.size() - 1)]; }
    // Slot 0 holds the outside value, which leaves seven for tags. `depth` counts on past them so
    // that closing tags still pair up: an eighth tag overwrites the seventh, and its value stays
    // on top until both are closed.
    void Push(T value) { values[std::min(++depth, values.size() - 1)] = value; }
    // A closing tag with nothing open is ignored.
    void Pop() { depth -= depth > 0; }

private:
    std::array<T, 8> values{};
    size_t depth = 0;
};

class Parser {
public:
    Parser(float size, std::vector<Letter>& letters) : baseSize(size), sizes(size), letters(letters) {}

    void Parse(std::string_view text) {
        while (!text.empty()) {
            // In "1 < 2 <br>" the first bracket finds the final '>', but " 2 <br" is no tag, so
            // that bracket becomes a letter and the real tag is found later.
            const size_t close = text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                Add(TakeCharacter(text));
            }
        }
    }

private:
    void Add(char32_t character) {
        // The blank after a font tag only sets it apart from the text.
        const bool padsFontTag = std::exchange(afterFontTag, false) && character == ' ';
        // Comes after the test for padding, so a tab behind a font tag is kept as a blank. Other
        // control characters are dropped, except the line break.
        if (character == '\t') character = ' ';
        if (padsFontTag || (character < ' ' && character != '\n')) return;
        letters.push_back({character, sizes.Top(), colors.Top()});
    }

    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals != tag.npos) return Open(tag.substr(0, equals), tag.substr(equals + 1));
        if (tag == "/color") {
            colors.Pop();
        } else if (tag == "/size") {
            sizes.Pop();
        } else if (tag == "br") {
            Add('\n');
        } else {
            // A closing font tag is consumed without effect, as there is no stack of fonts.
            return tag == "/font";
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (name == "color") {
            const auto color = ParseColor(value);
            if (color) colors.Push(color);
            // A value that cannot be read pushes nothing, and the refusal makes the whole tag
            // appear as text.
            return color.has_value();
        }
        if (name == "size") {
            const auto size = ParseSize(value, baseSize);
            if (size) sizes.Push(*size);
            return size.has_value();
        }
        return afterFontTag = name == "font";
    }

    float baseSize;
    TagStack<float> sizes;
    TagStack<std::optional<Color>> colors{std::nullopt};
    bool afterFontTag = false;
    std::vector<Letter>& letters;
};

}  // namespace

void ParseRichText(std::string_view text, float size, std::vector<Letter>& letters) {
    letters.clear();
    Parser(size, letters).Parse(text);
}

}  // namespace Ember
