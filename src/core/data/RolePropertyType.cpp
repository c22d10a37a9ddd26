/*
 * Translates stats to their names and back through one table, in which a name's position is the
 * number of its enum value. Both directions use that table, and the reader for design files is
 * built on the two of them: it looks a name up, then turns the result back into a name to tell a
 * real match from a failed one.
 */
#include "core/data/RolePropertyType.h"

#include <algorithm>
#include <array>

#include "engine/assets/DataNode.h"

namespace Ember {
namespace {

// The order has to follow the enum exactly: "MaxHp" at 0 is `MaxHp`, "Physical" at 18 is
// `Physical`. A surplus name does not compile, but a forgotten one does: the later names move up
// by one and the last place holds an empty name.
constexpr std::array<std::string_view, rolePropertyCount> names{"MaxHp",
                                                                "Recovery",
                                                                "Defence",
                                                                "MoveSpeed",
                                                                "Power",
                                                                "Range",
                                                                "Speed",
                                                                "Duration",
                                                                "BulletAmount",
                                                                "Cooling",
                                                                "Lucky",
                                                                "Growth",
                                                                "Greed",
                                                                "Curse",
                                                                "Magnet",
                                                                "Reborn",
                                                                "Reselect",
                                                                "Skip",
                                                                "Physical",
                                                                "Fire",
                                                                "Ice",
                                                                "Lightning",
                                                                "Holy",
                                                                "Nature",
                                                                "Myth",
                                                                "CriticalChance",
                                                                "CriticalMultiply",
                                                                "PhysicalCrit",
                                                                "FireCrit",
                                                                "IceCrit",
                                                                "LightningCrit",
                                                                "HolyCrit",
                                                                "NatureCrit",
                                                                "MythCrit",
                                                                "PhysicalCritDamage",
                                                                "FireCritDamage",
                                                                "IceCritDamage",
                                                                "LightningCritDamage",
                                                                "HolyCritDamage",
                                                                "NatureCritDamage",
                                                                "MythCritDamage"};

}  // namespace

std::string_view NameOf(RolePropertyType type) {
    const auto index = static_cast<size_t>(type);
    // `None` is -1, which becomes a huge number as `size_t`, so this one comparison covers it as
    // well as `End` and anything above.
    return index < names.size() ? names[index] : "None";
}

RolePropertyType RolePropertyTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // "None" is not in the table, so that name and an unknown one both give `None`.
    return found == names.end() ? RolePropertyType::None : static_cast<RolePropertyType>(found - names.begin());
}

void ReadValue(const DataNode& node, RolePropertyType& type) {
    const auto name = node.As<std::string>();
    type = RolePropertyTypeNamed(name);
    // The way back tells the two cases of `None` apart. "None" comes back as "None" and is
    // accepted; "Foo" also comes back as "None", which differs from what was written, and is
    // reported.
    if (NameOf(type) != name) node.Fail("unknown stat \"" + name + '"');
}

}  // namespace Ember
