#pragma once

#include <string>

namespace Ember {

/// A modifier of a stat. The default one changes nothing.
struct BuffValue {
    enum class Operation { Add, Extra, Multiply, Increase };

    float add = 0;
    float extra = 0;
    float multiply = 1;  ///< Bonuses sum: +10% and +20% make +30%.
    float increase = 1;  ///< Bonuses compound.

    static const BuffValue Default;

    /// The modifier that does one thing; for the two factors, a `value` of 0.1 is +10%.
    static constexpr BuffValue GetBuff(Operation operation, float value) {
        switch (operation) {
            case Operation::Add: return {.add = value};
            case Operation::Extra: return {.extra = value};
            case Operation::Multiply: return {.multiply = 1 + value};
            case Operation::Increase: return {.increase = 1 + value};
        }
        return {};
    }

    constexpr float GetResultValue(float base) const { return extra + increase * ((base + add) * multiply); }
    static constexpr float GetValue(float base, const BuffValue& buff) { return buff.GetResultValue(base); }

    constexpr void AddBuff(const BuffValue& buff) {
        add += buff.add;
        extra += buff.extra;
        multiply += buff.multiply - 1;
        increase *= buff.increase;
    }
    /// Undoes `AddBuff`, but for an `increase` too near zero to divide by.
    void RemoveBuff(const BuffValue& buff);
    friend constexpr BuffValue operator+(BuffValue sum, const BuffValue& buff) {
        sum.AddBuff(buff);
        return sum;
    }

    std::string ToString() const;
    bool operator==(const BuffValue&) const = default;
};

inline constexpr BuffValue BuffValue::Default{};

class DataNode;
/// An object with any of the four parts.
void ReadValue(const DataNode& node, BuffValue& buff);

}  // namespace Ember
