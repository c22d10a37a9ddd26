/*
 * Expands patterns such as "{0,5:N0}" against a list of arguments, and reports which arguments a
 * pattern uses. Both entry points run the same scanner, which hands literal characters to one
 * callback and parsed placeholders to another, so they agree on what counts as malformed. The
 * first failure ends the scan and the partial result is dropped. Nothing is kept between calls.
 */
#include "localization/CompositeFormat.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/FunctionRef.h"
#include "engine/base/TextUtil.h"

namespace Ember::Orvik::LocalizationNS {
namespace {

struct Placeholder {
    size_t index = 0;
    int width = 0;
    // Points into the pattern, so a placeholder must not outlive the text it was parsed from.
    std::string_view format;
};

/// From what stands between the braces.
std::optional<Placeholder> ParsePlaceholder(std::string_view body) {
    const size_t colon = body.find(':');
    const std::string_view head = body.substr(0, colon);
    const size_t comma = head.find(',');
    // The narrow types bound what a pattern can ask for: an index fits in 0 to 255 and a width in
    // -128 to 127, so no pattern can demand enormous padding.
    const auto index = TextUtil::Parse<uint8_t>(head.substr(0, comma));
    const auto width = TextUtil::Parse<int8_t>(comma == head.npos ? "0" : head.substr(comma + 1));
    if (!index || !width) return std::nullopt;
    return Placeholder{*index, *width, colon == body.npos ? "" : body.substr(colon + 1)};
}

/// Walks a pattern. False when it is malformed or `onPlaceholder` refuses one.
bool Scan(std::string_view pattern, FunctionRef<void(char)> onCharacter,
          FunctionRef<bool(const Placeholder&)> onPlaceholder) {
    while (!pattern.empty()) {
        const char next = pattern.front();
        // Doubled braces must be recognised before single ones. With 5 as the argument, "{{{0}}}"
        // yields a literal '{', then the placeholder "0", then a literal '}', which makes "{5}".
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        if (isEscape || (next != '{' && next != '}')) {
            onCharacter(next);
            pattern.remove_prefix(isEscape ? 2 : 1);
            continue;
        }
        const size_t close = pattern.find('}');
        if (next == '}' || close == pattern.npos) return false;
        const auto placeholder = ParsePlaceholder(pattern.substr(1, close - 1));
        if (!placeholder || !onPlaceholder(*placeholder)) return false;
        pattern.remove_prefix(close + 1);
    }
    return true;
}

std::string GroupThousands(std::string number) {
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Starts at the decimal point, or at the end if there is none, and works leftwards, so an
    // inserted comma never shifts a place still to come. "-1234567.8" becomes "-1234,567.8" and
    // then "-1,234,567.8"; the sign does not count as a digit.
    for (size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3;) number.insert(at -= 3, ",");
    return number;
}

std::optional<std::string> FormatValue(std::string_view text, std::string_view /*format*/) {
    return std::string(text);
}

template <class Number>
std::optional<std::string> FormatValue(Number number, std::string_view format) {
    if (format.empty()) return fmt::to_string(number);
    const auto value = static_cast<double>(number);
    // The width given to fmt includes the sign, so a negative value gets one more: -5 with two
    // digits is "-05".
    const auto zeroPadded = [&](size_t digits) { return fmt::format("{:0{}.0f}", value, digits + (value < 0)); };
    if (format.find_first_not_of('0') == format.npos) return zeroPadded(format.size());

    const auto digits = TextUtil::Parse<uint8_t>(format.substr(1));
    if (!digits) return std::nullopt;
    switch (format.front()) {
        case 'D': return zeroPadded(*digits);
        case 'F': return fmt::format("{:.{}f}", value, int{*digits});
        case 'N': return GroupThousands(fmt::format("{:.{}f}", value, int{*digits}));
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    const auto fillIn = [&](const Placeholder& placeholder) {
        if (placeholder.index >= arguments.size()) return false;
        const auto text = std::visit([&](auto value) { return FormatValue(value, placeholder.format); },
                                     arguments[placeholder.index].value);
        if (!text) return false;
        // The width is a minimum: a longer text is kept whole, and a width of 0 adds nothing.
        result += placeholder.width < 0 ? fmt::format("{:<{}}", *text, -placeholder.width)
                                        : fmt::format("{:>{}}", *text, placeholder.width);
        return true;
    };
    if (!Scan(
            pattern, [&](char character) { result += character; }, fillIn))
        return std::nullopt;
    return result;
}

std::optional<uint32_t> PlaceholdersOf(std::string_view pattern) {
    uint32_t used = 0;
    const auto note = [&](const Placeholder& placeholder) {
        // Shifting a 32-bit value by 32 or more is undefined, so such an index fails the whole
        // call.
        if (placeholder.index >= 32) return false;
        used |= 1u << placeholder.index;
        return true;
    };
    if (!Scan(
            pattern, [](char) {}, note))
        return std::nullopt;
    return used;
}

}  // namespace Ember::Orvik::LocalizationNS
