/*
 * Writes numbers as text from the last character backwards, the order in which division by ten
 * yields digits. Each setter empties the buffer by moving the start index to its end, then
 * prepends the suffix, the decimals, the whole part and finally the sign. Floats too large to have
 * exact digits are scaled down first and filled up with zeros. The buffer grows at the front when
 * it is full and is kept for the next number.
 */
#include "localization/NumberCharArray.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Require.h"

namespace Ember {
namespace {

struct EndFix {
    float power;
    std::string_view fix;
};

// Must stay in ascending order of power, since the lookup is a binary search.
constexpr std::array<EndFix, 13> globalEndFixes{{{1, ""},
                                                 {1e3f, "K"},
                                                 {1e6f, "M"},
                                                 {1e9f, "B"},
                                                 {1e12f, "T"},
                                                 {1e15f, "P"},
                                                 {1e18f, "E"},
                                                 {1e21f, "Z"},
                                                 {1e24f, "Y"},
                                                 {1e27f, "O"},
                                                 {1e30f, "N"},
                                                 {1e33f, "D"},
                                                 {1e36f, "U"}}};

/// Half of the last decimal shown, by precision.
constexpr std::array<float, NumberCharArray::maxPrecision + 1> roundingAddends{0.5f,  5e-2f, 5e-3f, 5e-4f, 5e-5f,
                                                                               5e-6f, 5e-7f, 5e-8f, 5e-9f};

/// A float has no more significant digits than this has; the rest are shown as zeros.
constexpr float largestExact = 1e7f;
/// A percentage above this is shown as infinite.
constexpr float largestWhole = 1e18f;

int LimitPrecision(int precision) {
    Require(precision >= 0, "the precision is not negative");
    // The cap also keeps the precision a valid index into the rounding table and the decimals
    // array.
    return std::min(precision, NumberCharArray::maxPrecision);
}

}  // namespace

void NumberCharArray::Set(int number, bool comma) {
    Clear();
    PrependInteger(number, comma);
}

void NumberCharArray::Set(int number, bool comma, char symbol) {
    Set(number, comma);
    Prepend(' ');
    Prepend(symbol);
}

void NumberCharArray::SetFloat(float number, bool comma, int precision, bool endFixes) {
    Clear();
    float magnitude = std::abs(number);
    if (endFixes && std::isfinite(magnitude)) {
        // Searching from the second entry on means there is always one before the result. 1234.5
        // stops at 1e6, so the entry before it gives 1.2345 and "K"; below 1000 the divisor is 1
        // and the suffix empty.
        const auto above =
            std::ranges::upper_bound(globalEndFixes.begin() + 1, globalEndFixes.end(), magnitude, {}, &EndFix::power);
        magnitude /= above[-1].power;
        Prepend(above[-1].fix);
    }
    PrependMagnitude(magnitude, comma, LimitPrecision(precision));
    if (number < 0) Prepend('-');
}

void NumberCharArray::SetPercentage(float number, bool comma, int precision) {
    Clear();
    Prepend(" %");
    PrependRounded(std::abs(number * 100), comma, LimitPrecision(precision));
    if (number < 0) Prepend('-');
}

void NumberCharArray::Prepend(char character) {
    // Doubles the buffer by inserting free cells in front, at least one, so the text stays against
    // the right end. A full buffer of 64 cells becomes 128 with the text starting at 64.
    if (startIndex == 0) {
        startIndex = std::max<size_t>(cells.size(), 1);
        cells.insert(cells.begin(), startIndex, '\0');
    }
    cells[--startIndex] = character;
}

void NumberCharArray::Prepend(std::string_view text) {
    std::for_each(text.rbegin(), text.rend(), [this](char character) { Prepend(character); });
}

void NumberCharArray::PrependInteger(long long number, bool comma) {
    // In long long the magnitude of the lowest int still fits.
    long long rest = std::abs(number);
    // The first pass runs even for 0, which therefore prints as "0".
    for (int digits = 0; digits == 0 || rest > 0; ++digits, rest /= 10) {
        if (comma && digits > 0 && digits % 3 == 0) Prepend(',');
        Prepend(static_cast<char>('0' + rest % 10));
    }
    if (number < 0) Prepend('-');
}

void NumberCharArray::PrependRounded(float magnitude, bool comma, int precision) {
    // The negated comparison also catches NaN. What passes is at most 1e18, which fits the long
    // long that the whole part is cast to below.
    if (!(magnitude <= largestWhole)) return Prepend(std::isnan(magnitude) ? "NaN" : "∞");

    // Adding half a unit of the last decimal and then cutting off rounds the number. It comes
    // before the split so that a carry reaches the whole part: 9.97 with one decimal becomes 10.02
    // and prints "10.0".
    magnitude += roundingAddends[precision];
    const float whole = std::trunc(magnitude);
    std::array<char, maxPrecision> decimals{};
    float fraction = magnitude - whole;
    for (int i = 0; i < precision; ++i) {
        fraction *= 10;
        const int digit = static_cast<int>(fraction);
        fraction -= static_cast<float>(digit);
        decimals[i] = static_cast<char>('0' + digit);
    }
    Prepend({decimals.data(), static_cast<size_t>(precision)});
    if (precision > 0) Prepend('.');
    PrependInteger(static_cast<long long>(whole), comma);
}

void NumberCharArray::PrependMagnitude(float magnitude, bool comma, int precision) {
    int zeros = 0;
    // Counts the tens divided out, then takes some back until the count is a multiple of three, so
    // the zeros form whole groups. 5e9 becomes 5000000 with three zeros and prints "5,000,000,000"
    // with commas. Infinity and NaN skip both loops and are left to PrependRounded.
    for (; magnitude > largestExact && std::isfinite(magnitude); ++zeros) magnitude /= 10;
    for (; zeros % 3 != 0; --zeros) magnitude *= 10;
    if (zeros == 0) return PrependRounded(magnitude, comma, precision);

    for (int i = 0; i < precision; ++i) Prepend('0');
    if (precision > 0) Prepend('.');
    for (; zeros > 0; zeros -= 3) Prepend(comma ? ",000" : "000");
    PrependRounded(magnitude, comma, 0);
}

}  // namespace Ember
