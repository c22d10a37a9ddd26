#pragma once

#include <string_view>

#include "core/data/BuffValue.h"

namespace Ember {

/// The hero's stats. The numbers are stored in saves and index the hero's buff buffer.
enum class RolePropertyType {
    None = -1,
    MaxHp,
    Recovery,
    Defence,
    MoveSpeed,
    Power,
    Range,
    Speed,
    Duration,
    BulletAmount,
    Cooling,
    Lucky,
    Growth,
    Greed,
    Curse,
    Magnet,
    Reborn,
    Reselect,
    Skip,
    Physical,
    Fire,
    Ice,
    Lightning,
    Holy,
    Nature,
    Myth,
    CriticalChance,
    CriticalMultiply,
    PhysicalCrit,
    FireCrit,
    IceCrit,
    LightningCrit,
    HolyCrit,
    NatureCrit,
    MythCrit,
    PhysicalCritDamage,
    FireCritDamage,
    IceCritDamage,
    LightningCritDamage,
    HolyCritDamage,
    NatureCritDamage,
    MythCritDamage,
    End,
};

inline constexpr int rolePropertyCount = static_cast<int>(RolePropertyType::End);

/// How a plain number modifies the stat: as a fraction of it (`Multiply`) or as an amount on top (`Extra`).
constexpr BuffValue::Operation CombineKindOf(RolePropertyType type) {
    using enum RolePropertyType;
    const bool isScaled = (type >= MoveSpeed && type <= Duration) || type == Cooling || type == Magnet ||
                          (type >= Physical && type <= Myth) || type <= None || type >= End;
    return isScaled ? BuffValue::Operation::Multiply : BuffValue::Operation::Extra;
}

/// The value's name as written here.
std::string_view NameOf(RolePropertyType type);
/// `None` for an unknown name.
RolePropertyType RolePropertyTypeNamed(std::string_view name);

class DataNode;
/// By name.
void ReadValue(const DataNode& node, RolePropertyType& type);

}  // namespace Ember
