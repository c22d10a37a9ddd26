#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/BattleScene.h"
#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/flock/Shoalgrid.h"
#include "battle/flock/SteeringAgent.h"
#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/GameplaySystem.h"
#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "engine/FrameLoop.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioManager.h"
#include "engine/math/Random.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scenes.h"
#include "progression/TemporaryValue.h"
#include "weapons/bullets/BulletComponents.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {
namespace {

using namespace Pelagon::Shoalgrid;
using namespace Velkor::DOTSWeaponSystem;
namespace TemporaryValue = Game::UINS::TemporaryValue;

constexpr float frameSeconds = 1.f / 60;
constexpr int weaponCount = 6;
/// The enemies start within this distance of the hero, and close in from there.
constexpr float crowdReach = 9;
constexpr float endlessHealth = 1e12f;

/// A player folder of its own, gone with the benchmark.
class ScratchFolder {
public:
    ScratchFolder() : path(std::filesystem::temp_directory_path() / "emberfield-frame-bench") {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path;
};

/// The last level of the first weapons that a level-up may offer.
void ArmFully(GameplaySystem& run) {
    int armed = 0;
    for (const Game::ItemData* root : Game::GameData().GetAllRootWeaponItemData()) {
        if (armed == weaponCount) break;
        if (root->isAciveSkill || root->isEquipSkill) continue;
        run.AddItem(root->GetItemByNextLevel(std::numeric_limits<int>::max()));
        ++armed;
    }
}

void AddCrowd(World& world, int count) {
    const Entity slime = Conversion::ToPrefab(world, *ObjectTemplate::Load("enemies/slime")->CreatePattern());
    JoinFlock(world, slime, *Shoalgrid::First());
    const Vec3 centre = Player::Instance->Owner().Position();
    Random random(11);
    for (int i = 0; i < count; ++i) {
        const Vec3 offset{random.NextFloat(-crowdReach, crowdReach), random.NextFloat(-crowdReach, crowdReach), 0};
        world.Get<AgentData>(world.Instantiate(slime)).Position = centre + offset;
    }
}

/// Neither side can die, so the crowd, the shots and the hits stay as they are for as long as it runs.
/// Returns how many enemies were hurt since the last call.
int HoldEveryoneAlive(World& world) {
    int hurt = 0;
    Query<WeaponTargetComponent>(QueryFilter(world).With<EnemyData>()).ForEach([&](WeaponTargetComponent& target) {
        hurt += target.currentHP < endlessHealth;
        target.currentHP = target.maxHp = endlessHealth;
    });
    world.GetSingleton<PlayerHpComponent>() = {endlessHealth, endlessHealth};
    return hurt;
}

/// A battle frame on the game's own meadow, with the given number of enemies and workers.
void Frame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const int usualWorkers = Jobs::WorkerCount();
    Jobs::SetWorkerCount(static_cast<int>(state.range(1)));

    ScratchFolder folder;
    Paths::SetPlayerFolder(folder.path);
    Game::SaveNS::SaveManager::Instance().SetPlayerData(Game::SaveNS::SaveData::NewPlayer());
    Random::Global() = Random(7);
    AudioManager::Initialize(Paths::Assets() / "audio", AudioOutput::None);
    RegisterTemplateComponents();
    Scenes::Register("field", BuildBattleField);
    World& world = World::CreateDefault();
    InstallSystems(world);
    Game::MapData meadow;
    meadow.enemySpawnerData = "meadow";
    TemporaryValue::MapData = &meadow;

    for (int i = 0; i < 2; ++i) RunFrame(frameSeconds);
    Scenes::LoadAsync("field");
    world.GetSystem<EnemySpawnSystem>().Init();
    for (int i = 0; i < 2; ++i) RunFrame(frameSeconds);
    GameplayManager::instance->StartGame();
    for (int i = 0; i < 4; ++i) RunFrame(frameSeconds);
    world.GetSystem<EnemySpawnSystem>().enabled = false;
    ArmFully(world.GetSystem<GameplaySystem>());
    AddCrowd(world, enemies);
    // Long enough for the crowd to close in and the weapons to find their pace.
    for (int i = 0; i < 5 * 60; ++i) {
        HoldEveryoneAlive(world);
        RunFrame(frameSeconds);
    }

    int hurt = 0;
    for (auto _ : state) {
        hurt += HoldEveryoneAlive(world);
        RunFrame(frameSeconds);
    }
    using benchmark::Counter;
    state.counters["weapons"] = static_cast<double>(world.GetSystem<WeaponRootSystem>().WeaponDic.size());
    state.counters["enemies"] = EntityQuery(QueryFilter(world).With<EnemyData>()).Count();
    state.counters["bullets"] = EntityQuery(QueryFilter(world).With<BulletComponent>()).Count();
    state.counters["hurtPerFrame"] = Counter(hurt, Counter::kAvgIterations);

    ResetEngine();
    TemporaryValue::Reset();
    Game::SaveNS::SaveManager::Instance().SetPlayerData(std::nullopt);
    Jobs::SetWorkerCount(usualWorkers);
}
BENCHMARK(Frame)
    ->ArgNames({"", "workers"})
    ->ArgsProduct({{300, 4000}, {1, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ember
