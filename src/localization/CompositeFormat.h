#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Ember::Orvik::LocalizationNS {

/// A number or a borrowed text, for the length of one call.
struct FormatArgument {
    template <std::signed_integral T>
    FormatArgument(T number) : value(int64_t{number}) {}
    template <std::unsigned_integral T>
    FormatArgument(T number) : value(uint64_t{number}) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    template <std::convertible_to<std::string_view> T>
    FormatArgument(const T& text) : value(std::string_view(text)) {}

    std::variant<int64_t, uint64_t, float, double, std::string_view> value;
};

/// Fills in `{index[,width][:format]}`; `{{` and `}}` are braces, and a negative width aligns left.
/// Numbers know the formats `D2` or `00` (zero padding), `F1` (decimals) and `N0` (decimals, grouped thousands).
/// Nothing when the pattern is malformed or asks for an argument that is not there.
std::optional<std::string> CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Bit `i` is set when the pattern uses argument `i`. Nothing when it is malformed or goes beyond argument 31.
std::optional<uint32_t> PlaceholdersOf(std::string_view pattern);

}  // namespace Ember::Orvik::LocalizationNS
