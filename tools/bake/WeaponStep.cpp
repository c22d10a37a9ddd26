/*
 * Compiles the weapon files into one blob, checks it against the item data and leaves the result
 * in the bakery's outputs. While `BakeWeapons` runs, its two callbacks look up buffs and templates
 * in the bakery. The finished bytes are then parsed back, so that the items are checked against
 * the very table that is written out.
 */
#include <fmt/core.h>

#include "bake/Steps.h"
#include "bake/WeaponBlob.h"
#include "weapons/data/WeaponSystemDataCollection.h"

namespace Ember::Bake {
namespace {

using Velkor::DOTSWeaponSystem::WeaponSystemDataCollection;

int BuffId(const Bakery& bakery, const DataNode& name) {
    for (const Game::BuffData* buff : bakery.design->allBuffData) {
        if (buff->name == name.As<std::string>()) return buff->internalID;
    }
    name.Fail("there is no such buff");
}

/// In the game an unknown id passes in silence, as a weapon that does nothing.
void CheckWeaponItems(const Bakery& bakery, const WeaponSystemDataCollection& data) {
    for (const Game::ItemData* item : bakery.design->allItemData) {
        if (!item->isWeapon) continue;
        // An item brings two ids, its own and its skill's, and each must be a key of the table.
        for (const int id : {item->internalID, item->skillData.internalID}) {
            if (data.weaponIndicesRemapping.ContainsKey(id)) continue;
            bakery.SourceOf(*item).Fail(fmt::format("data/weapons has no weapon with the id {}", id));
        }
    }
}

}  // namespace

void WriteWeaponBlob(Bakery& bakery) {
    std::vector<DataNode> files;
    for (const auto& source : bakery.ReadFolder("weapons")) files.push_back(source.root);
    WeaponBlob blob =
        BakeWeapons(files, {
                               .buffId = [&](const DataNode& name) { return BuffId(bakery, name); },
                               .checkTemplate = [&](const DataNode& address) { bakery.CheckTemplate(address); },
                           });

    constexpr std::string_view fileName = WeaponSystemDataCollection::fileName;
    // This has to come before the moves below, since it reads the bytes that the last of them
    // takes away.
    CheckWeaponItems(bakery, *Blob<WeaponSystemDataCollection>::Parse(blob.bytes, fileName));
    bakery.extraBulletSkills = std::move(blob.extraShotSkills);
    bakery.outputs[std::string(fileName)] = std::move(blob.bytes);
}

}  // namespace Ember::Bake
