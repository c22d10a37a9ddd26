#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/Require.h"

namespace Ember {

/// UTF-8 text in exactly `Bytes` bytes, for components and blobs: a 16-bit length, the text, then zeros.
template <size_t Bytes>
class FixedString {
public:
    static constexpr size_t capacity = Bytes - sizeof(uint16_t) - 1;

    FixedString() = default;
    FixedString(std::string_view value) : length(static_cast<uint16_t>(value.size())) {
        Require(value.size() <= capacity, "the text fits its fixed capacity");
        std::copy(value.begin(), value.end(), text);
    }
    FixedString(const char* value) : FixedString(std::string_view(value)) {}

    std::string_view View() const { return {text, length}; }
    bool IsEmpty() const { return length == 0; }
    /// False only for bytes that came from a damaged file.
    bool IsWellFormed() const { return length <= capacity; }
    bool operator==(const FixedString& other) const { return View() == other.View(); }
    auto operator<=>(const FixedString& other) const { return View() <=> other.View(); }

private:
    uint16_t length = 0;
    char text[capacity + 1] = {};
};

using FixedString32 = FixedString<32>;
using FixedString64 = FixedString<64>;
using FixedString128 = FixedString<128>;

}  // namespace Ember

template <size_t Bytes>
struct std::hash<Ember::FixedString<Bytes>> {
    size_t operator()(const Ember::FixedString<Bytes>& text) const { return hash<string_view>()(text.View()); }
};
