#include "core/data/RolePropertyType.h"

#include <algorithm>
#include <array>

#include "engine/assets/DataNode.h"

namespace Ember {
namespace {

constexpr std::array<std::string_view, rolePropertyCount> names{"MaxHp", "Recovery", "Defence", "MoveSpeed", "Power", "Range", "Speed", "Duration", "BulletAmount", "Cooling", "Lucky", "Growth", "Greed", "Curse", "Magnet", "Reborn", "Reselect", "Skip", "Physical", "Fire", "Ice", "Lightning", "Holy", "Nature", "Myth", "CriticalChance", "CriticalMultiply", "PhysicalCrit", "FireCrit", "IceCrit", "LightningCrit", "HolyCrit", "NatureCrit", "MythCrit", "PhysicalCritDamage", "FireCritDamage", "IceCritDamage", "LightningCritDamage", "HolyCritDamage", "NatureCritDamage", "MythCritDamage"};

}  // namespace

std::string_view NameOf(RolePropertyType type) {
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : "None";
}

void ReadValue(const DataNode& node, RolePropertyType& type) {
    const auto text = node.As<std::string>();
    const auto name = std::ranges::find(names, text);
    if (name == names.end() && text != "None") node.Fail("unknown stat \"" + text + '"');
    type = name == names.end() ? RolePropertyType::None : static_cast<RolePropertyType>(name - names.begin());
}

}  // namespace Ember
