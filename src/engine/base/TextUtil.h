#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ember::TextUtil {

/// The parts between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The number that the whole of `text` spells, if it fits the type.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace Ember::TextUtil
