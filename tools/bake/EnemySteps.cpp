/*
 * Copies the spawn schedules to the outputs and checks that the enemies they name, and the drops
 * that enemy templates name, exist. CheckEnemyDrops looks into the design data, so ReadDesign has
 * to run first.
 */
#include <algorithm>

#include "bake/Steps.h"
#include "battle/enemies/EnemySpawnerData.h"

namespace Ember::Bake {

void CopySchedules(Bakery& bakery) {
    for (const auto& source : bakery.CopyFolder(EnemySpawnerData::folder)) {
        // The result is dropped; the parse serves as a check of the file.
        EnemySpawnerData::Parse(source.root);
        for (const DataNode& schedule : source.root["schedules"].Items()) {
            const DataNode names = schedule["enemy"];
            // A lone name is treated as a list of one.
            for (const DataNode& name : names.IsArray() ? names.Items() : std::vector{names}) bakery.CheckEnemy(name);
        }
    }
}

void CheckEnemyDrops(Bakery& bakery) {
    const auto& drops = bakery.design->allDropData;
    for (const auto& source : bakery.ReadFolder("templates/enemies")) {
        const auto components = source.root.Find("components");
        const auto enemy = components ? components->Find("Enemy") : std::nullopt;
        const auto drop = enemy ? enemy->Find("dropData") : std::nullopt;
        // Both a missing "dropData" and an explicit null mean that there is no drop to check.
        if (!drop || drop->IsNull()) continue;
        if (std::ranges::count(drops, drop->As<std::string>(), &Game::DropData::name) == 0)
            drop->Fail("there is no such drop");
    }
}

}  // namespace Ember::Bake
