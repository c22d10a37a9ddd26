#pragma once

#include <string_view>
#include <vector>

namespace Ember {

/// Formats one number at a time, from the right, into cells that it reuses. `comma` groups the thousands.
class NumberCharArray {
public:
    static constexpr int maxPrecision = 8;

    explicit NumberCharArray(size_t cellCount) : cells(cellCount), startIndex(cellCount) {}

    /// UTF-8, good until the next number is set.
    std::string_view View() const { return {cells.data() + startIndex, Length()}; }
    size_t Length() const { return cells.size() - startIndex; }

    void Set(int number, bool comma);
    /// "x 5".
    void Set(int number, bool comma, char symbol);
    /// With `precision` decimals. `endFixes` shortens 1234.5 to "1.2K", and so on through M, B, T and beyond.
    void SetFloat(float number, bool comma, int precision, bool endFixes);
    /// 0.125 is "12.5 %".
    void SetPercentage(float number, bool comma, int precision);

private:
    void Clear() { startIndex = cells.size(); }
    void Prepend(char character);
    void Prepend(std::string_view text);
    void PrependInteger(long long number, bool comma);
    void PrependRounded(float magnitude, bool comma, int precision);
    void PrependMagnitude(float magnitude, bool comma, int precision);

    std::vector<char> cells;
    size_t startIndex;  ///< The text runs from here to the last cell.
};

}  // namespace Ember
