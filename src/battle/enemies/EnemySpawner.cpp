/*
 * Turns the chosen map's spawn data into the components of the spawner entity, then keeps the
 * enemy templates loaded for as long as that entity lives. Convert fixes the schedules in a blob,
 * and the initialization system requests a load for each of them and stores the same blob in a
 * cleanup tag. When the spawner is gone the tag is what remains to tell which templates to unload.
 */
#include "battle/enemies/EnemySpawner.h"

#include "battle/run/RunComponents.h"
#include "core/data/BattleRecords.h"
#include "core/save/SaveManager.h"
#include "ecs_support/DOTSPrefabAccess.h"
#include "engine/assets/DataNode.h"
#include "progression/TemporaryValue.h"

namespace Ember {
namespace {

namespace TemporaryValue = Game::UINS::TemporaryValue;
using namespace Velkor::AddressableExtension;

constexpr float lowPerformanceShare = 0.6f;

}  // namespace

void EnemySpawner::Load(const DataNode& settings) {
    settings.Read("spawnExtended", spawnExtended);
    settings.Read("maxSpawnCount", maxSpawnCount);
    if (const auto name = settings.Find("referringData"))
        referringData = EnemySpawnerData::Load(name->As<std::string>());
}

void EnemySpawner::Convert(Entity entity, World& world, Conversion&) {
    // The map's data takes precedence over data named in the settings.
    if (const Game::MapData* map = TemporaryValue::MapData)
        referringData = EnemySpawnerData::Load(map->enemySpawnerData);
    Require(referringData != nullptr, "a map is chosen before its battle begins");
    const EnemySpawnerData& data = *referringData;
    const float share = Game::SaveNS::PlayerData().highPerformace ? 1 : lowPerformanceShare;

    // A maxSpawnCount of 300 becomes 300 * 0.6 = 180 without high performance. ToBlobData settles
    // the random enemies here, once for this entity.
    world.Add(entity,
              EnemySpawnerComponent{.maxCount = static_cast<uint32_t>(static_cast<float>(maxSpawnCount) * share),
                                    .extended = spawnExtended,
                                    .scheduleCollection = data.ToBlobData(),
                                    .difficulty = data.difficulty,
                                    .WaveNumber = TemporaryValue::CurrentWave,
                                    .waringTipSpaceTime = data.warningTipSpaceTime,
                                    .luckTipSpaceTime = data.luckTipSpaceTime});
    world.Add<EnemySpawnerRuntimeData>(entity);
    // One cooldown for each schedule, in the same order, since EnemySpawnSystem pairs them by
    // index.
    world.AddBuffer<EnemySpawnerRuntimeCD>(entity).Resize(static_cast<int>(data.schedules.size()));
    world.Add<EnemySpawnerTip>(entity);
    world.Add(entity, EnemySpawnerMusic{data.boss1MusicTime, data.boss2MusicTime, data.boss3Musictime});
    world.Add<SupperBoss>(entity);
    world.Add<GameCleanTag>(entity);
}

void EnemySpawnerInitializationSystem::OnUpdate() {
    const CommandWriter commands = world.endInitialization.CreateCommandBuffer();
    departed.ForEach([&](Entity spawner, const EnemySpawnerDataLoadedTag& loaded) {
        for (const EnemySpawnSchedule& schedule : loaded.loadedSchedules->schedules) {
            // Loads and unloads are both requested once per schedule, so they balance even where
            // several schedules share an enemy.
            DOTSPrefabAccess::UnloadDOTSPrefab(commands, schedule.referringEnemy);
        }
        // Once this is played back the entity no longer matches departed, and waiting spawners get
        // their turn.
        commands.Remove<EnemySpawnerDataLoadedTag>(spawner);
    });
    // A frame's unloads are served after its loads, and would take the enemies that both spawners use.
    if (!departed.IsEmpty()) return;

    arrived.ForEach([&](Entity spawner, const EnemySpawnerComponent& settings) {
        for (const EnemySpawnSchedule& schedule : settings.scheduleCollection->schedules) {
            DOTSPrefabAccess::LoadDOTSPrefab(commands, schedule.referringEnemy);
        }
        // The tag keeps the spawner out of arrived from then on, so its templates are requested
        // only once.
        commands.Add(spawner, EnemySpawnerDataLoadedTag{settings.scheduleCollection});
    });
}

}  // namespace Ember
