#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Ember::Velkor::DOTSWeaponSystem {

/// How a wielder changes one of a weapon's numbers. It starts neutral.
struct ValueModifier {
    float valueAdd = 0;
    float valueIncrease = 1;
    float valueMultiply = 1;
    float valueExtra = 0;

    /// Adds and extras sum, increases multiply, and multiplies sum their excess: two of 1.5 make 2.
    void Combine(const ValueModifier& other) {
        valueAdd += other.valueAdd;
        valueIncrease *= other.valueIncrease;
        valueMultiply += other.valueMultiply - 1;
        valueExtra += other.valueExtra;
    }
    float Apply(float base) const { return valueExtra + valueIncrease * valueMultiply * (base + valueAdd); }
};

// The elements of four dynamic buffers, which the game fills and the weapons only read. The cooldown buffer belongs on
// the weapon's entity and the others on its owner's. A missing buffer changes nothing.

/// Damage ignores `valueIncrease`; the two critical kinds count only `valueAdd`, whatever their mask.
struct WeaponOwnerDamageBuffer : ValueModifier {
    static constexpr int inlineCapacity = 4;
    enum class DamageValueType : uint8_t { Damage, CriticalChance, CriticalMultiply };

    WeaponOwnerDamageBuffer() = default;
    WeaponOwnerDamageBuffer(uint32_t elementMask, DamageValueType valueType, ValueModifier parts = {})
        : ValueModifier(parts), valueType(valueType), elementMask(elementMask) {}

    std::string ToString() const;

    DamageValueType valueType = DamageValueType::Damage;
    uint32_t elementMask = 0;
};

/// The position of an entry says what it changes.
struct WeaponOwnerCdBuffer : ValueModifier {
    static constexpr int inlineCapacity = 4;
    static constexpr int cooldownEntry = 0;
    static constexpr int reloadEntry = 1;
    static const WeaponOwnerCdBuffer Default;

    std::string ToString() const;
};
inline constexpr WeaponOwnerCdBuffer WeaponOwnerCdBuffer::Default{};

struct WeaponOwnerBulletBuffer : ValueModifier {
    static constexpr int inlineCapacity = 4;
    enum class BulletValueType : uint8_t { Speed, LifeTime };

    WeaponOwnerBulletBuffer() = default;
    explicit WeaponOwnerBulletBuffer(BulletValueType valueType, ValueModifier parts = {})
        : ValueModifier(parts), valueType(valueType) {}

    BulletValueType valueType = BulletValueType::Speed;
};

struct WeaponOwnerTargetingBuffer : ValueModifier {
    static constexpr int inlineCapacity = 2;
    enum class TargetingValueType : int32_t { Range };

    WeaponOwnerTargetingBuffer() = default;
    explicit WeaponOwnerTargetingBuffer(TargetingValueType valueType, ValueModifier parts = {})
        : ValueModifier(parts), valueType(valueType) {}

    TargetingValueType valueType = TargetingValueType::Range;
};

/// `base` under all the entries of one `valueType`.
template <class Entry>
float ApplyModifiers(float base, std::span<const Entry> entries, decltype(Entry::valueType) valueType) {
    ValueModifier total;
    for (const Entry& entry : entries) {
        if (entry.valueType == valueType) total.Combine(entry);
    }
    return total.Apply(base);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
