/*
 * Runs the spawn clock: in an unpaused frame it finds the schedules that are due, draws how many
 * enemies each makes and where, and records the spawns as commands. These are played back later,
 * so a Breed carries along what the new enemy needs. RunSchedules goes before WatchSuperBoss, so a
 * boss's arrival or death changes the choice of schedules from the next frame on. The spawner's
 * SupperBoss component links the two: WatchSuperBoss writes it and IsActive reads it.
 */
#include "battle/enemies/EnemySpawnSystem.h"

#include "battle/flock/AgentComponents.h"
#include "battle/hero/HeroStats.h"
#include "battle/run/RunComponents.h"
#include "ecs_support/DOTSPrefabAccess.h"
#include "engine/audio/AudioManager.h"
#include "engine/ecs/Transforms.h"
#include "engine/math/Random.h"
#include "engine/render/world/Camera.h"
#include "weapons/data/OwnerModifiers.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {
namespace {

using namespace Pelagon::Shoalgrid;
using namespace Velkor::AddressableExtension;
using namespace Velkor::DOTSWeaponSystem;

constexpr std::string_view bossPlaylist = "bgm-boss1";
constexpr std::string_view afterBossPlaylist = "bgm-boss3";
constexpr float healthGainPerWave = 0.125f;
// Every bit is set, so the bonus is not tied to one element.
constexpr uint32_t allElements = ~0u;

/// What one firing of a schedule makes of its template.
struct Breed {
    Entity original;
    float curseFactor;
    float difficulty;
    uint32_t wave;
    bool isSuperBoss;

    void Spawn(EntityManager& entities, Vec2 position, Vec2 destination) const {
        // The template may have been unloaded between recording and playback, and then nothing is
        // spawned.
        if (!entities.IsAlive(original)) return;
        const Entity enemy = entities.Instantiate(original);
        if (isSuperBoss) entities.Add<SuperBossTag>(enemy);
        Toughen(entities, enemy);

        auto& agent = entities.Get<AgentData>(enemy);
        agent.Position = {position, 0};
        agent.Velocity = {NormalizeSafe(destination - position), 0};
        agent.Forward = Axis::forward;
        // An instance starts as a copy of its template, so the fields that identify it are set
        // from its own entity.
        agent.UniqueID = enemy.index;
        agent.Entity = enemy;
    }

    void Toughen(EntityManager& entities, Entity enemy) const {
        entities.Get<SteeringData>(enemy).MaxSpeed *= curseFactor;

        auto& health = entities.Get<WeaponTargetComponent>(enemy);
        // With 100 health, a curse factor of 1.2 and wave 2 this gives 100 * 1.2 * (2 * 0.125 + 1)
        // = 150. In wave 0 only the curse counts.
        health.currentHP = health.currentHP * curseFactor * (static_cast<float>(wave) * healthGainPerWave + 1);
        health.maxHp = health.currentHP;

        auto& data = entities.Get<EnemyData>(enemy);
        data.damage *= difficulty;
        data.isSuerBoss = isSuperBoss;

        // An enemy whose template lacks this buffer goes without the bonus. The others get the
        // wave number itself as the addition, 3 in wave 3.
        if (auto* modifiers = entities.TryGet<DynamicBuffer<WeaponOwnerDamageBuffer>>(enemy)) {
            modifiers->Add({allElements,
                            WeaponOwnerDamageBuffer::DamageValueType::Damage,
                            {.valueAdd = static_cast<float>(wave)}});
        }
    }
};

void CoolTips(EnemySpawnerTip& tip, float dt) {
    if (tip.warningTipTime > 0 && !tip.warningTip) tip.warningTipTime -= dt;
    if (tip.specialTipTime > 0 && !tip.specialTip) tip.specialTipTime -= dt;
}

void RaiseTips(EnemySpawnerTip& tip, const EnemySpawnSchedule& schedule, const EnemySpawnerComponent& spawner) {
    const bool warns = schedule.warningTip && schedule.WarningType != EnemySpawnerData::WarningType::None;
    // Only a repeat of the latest type is held back. Boss, Stage and Boss again in quick
    // succession raise three warnings, each replacing the one before.
    const bool justWarned = tip.warningTipTime > 0 && tip.warningType == schedule.WarningType;
    if (warns && !justWarned) {
        tip.warningTip = true;
        tip.warningType = schedule.WarningType;
        tip.warningStage = schedule.importantTipStage;
        tip.warningTipTime = spawner.waringTipSpaceTime;
    }
    // Unlike warnings, these tips share one pause whatever their type.
    if (schedule.luckTip && tip.specialTipTime <= 0) {
        tip.specialTip = true;
        tip.specialType = schedule.specialTipType;
        tip.specialTipTime = spawner.luckTipSpaceTime;
    }
}

// Until the super boss has died only schedules without isSuperBossDieEnemy run, and afterwards
// only those with it. The times of the latter count from the death, because WatchSuperBoss sets
// the clock back to 0.
bool IsActive(const EnemySpawnSchedule& schedule, const SupperBoss& boss, float passedTime) {
    const bool afterBoss = boss.haveSuperBoss && boss.IssuperBossDie;
    return schedule.isSuperBossDieEnemy == afterBoss && passedTime >= schedule.timeDuration.x &&
           passedTime <= schedule.timeDuration.y;
}

Vec2 PointOnBorder(const Rect& border, Random& random) {
    enum Side { Left, Bottom, Right, Top, SideCount };
    const int side = random.NextInt(SideCount);
    const Vec2 along = border.min + random.NextFloat() * border.Size();
    switch (side) {
        case Left: return {border.min.x, along.y};
        case Bottom: return {along.x, border.min.y};
        case Right: return {border.max.x, along.y};
        default: return {along.x, border.max.y};
    }
}

/// The commands hang on the spawner, so a run that ends before they are played back leaves no enemy behind.
void RecordFiring(CommandWriter commands, Entity spawner, const Breed& breed, Int2 countRange, const Rect& border,
                  Random& random) {
    // The curse scales both ends of the range. A range of 2 to 4 with a factor of 1.5 becomes 3 to
    // 6, and the upper bound of the draw is 7 because NextInt leaves its bound out.
    const Int2 cursed(Vec2(countRange) * breed.curseFactor);
    for (int left = random.NextInt(cursed.x, cursed.y + 1); left > 0; --left) {
        const Vec2 position = PointOnBorder(border, random);
        // The command outlives this call, so it captures copies and no references.
        commands.Run(spawner, [breed, position, centre = border.Centre()](EntityManager& entities, Entity source) {
            if (entities.IsAlive(source)) breed.Spawn(entities, position, centre);
        });
    }
}

}  // namespace

// The spawner's own boss flags need no reset here, as each conversion adds a fresh SupperBoss.
void EnemySpawnSystem::Init() {
    isHaveSuperBoss = false;
    SuperBossIsDie = false;
}

Rect EnemySpawnSystem::CalculateSpawnRect(const Camera& camera) {
    return camera.ViewRect();
}

void EnemySpawnSystem::OnCreate() {
    RequireSingletonForUpdate<GameplayComponentData, GameplayRuntimeData, PlayerRuntimeData>();
}

void EnemySpawnSystem::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // A pause stops the clock and the cooldowns, but the boss is still watched.
    if (!world.ReadSingleton<GameplayRuntimeData>().gamePaused) RunSchedules(CalculateSpawnRect(*camera));
    WatchSuperBoss();
}

void EnemySpawnSystem::RunSchedules(const Rect& view) {
    const float dt = Time().deltaTime;
    const float curseFactor = 1 + world.ReadSingleton<PlayerRuntimeData>().curse;
    // Counted once for the frame, before the new enemies exist. At 299 of 300 every due schedule
    // still fires, so the total can pass maxCount.
    const auto enemyCount = static_cast<uint32_t>(aliveEnemyQuery.Count());
    const PrefabMapping& templates = DOTSPrefabAccess::GetDOTSPrefabMapping(world);
    const CommandWriter commands = world.beginInitialization.CreateCommandBuffer();

    spawners.ForEach([&](Entity entity, int index, const EnemySpawnerComponent& spawner, const SupperBoss& boss,
                         EnemySpawnerRuntimeData& clock, DynamicBuffer<EnemySpawnerRuntimeCD>& cooldowns,
                         EnemySpawnerTip& tip) {
        clock.passedTime += dt;
        CoolTips(tip, dt);
        auto random = Random::CreateFromIndex(index + static_cast<int>(Time().elapsedTime));
        // Cooldown i belongs to schedule i, so the buffer must be as long as the schedule list.
        for (int i = 0; i < cooldowns.Length(); ++i) {
            const EnemySpawnSchedule& schedule = spawner.scheduleCollection->schedules[i];
            if (!IsActive(schedule, boss, clock.passedTime)) continue;
            // This skip comes before the subtraction, so a full field also halts the cooldown of
            // an ordinary schedule.
            if (enemyCount >= spawner.maxCount && !schedule.important) continue;

            float& cooldown = cooldowns[i].cd;
            cooldown -= dt;
            if (cooldown > 0) continue;
            const Entity original = templates.Find(schedule.referringEnemy);
            // The cooldown stays spent while the template cannot be found, so the schedule tries
            // again in the next frame and a single firing is not lost.
            if (!original) continue;

            cooldown = random.NextFloat(schedule.cdRange.x, schedule.cdRange.y);
            RaiseTips(tip, schedule, spawner);
            const Breed breed{original, curseFactor, spawner.difficulty, spawner.WaveNumber, schedule.isSuperBoss};
            RecordFiring(commands, entity, breed, schedule.countPerCd, view.Grown(spawner.extended), random);
        }
    });
}

void EnemySpawnSystem::WatchSuperBoss() {
    const bool present = !superBosses.IsEmpty();
    if (present && !isHaveSuperBoss) {
        isHaveSuperBoss = true;
        bossPhases.ForEach([](SupperBoss& boss, EnemySpawnerRuntimeData&) { boss.haveSuperBoss = true; });
        AudioManager::StartPlaylist(bossPlaylist);
    }
    const bool dead = isHaveSuperBoss && !present;
    if (dead && !SuperBossIsDie) {
        bossPhases.ForEach([](SupperBoss& boss, EnemySpawnerRuntimeData& clock) {
            boss.IssuperBossDie = true;
            clock.passedTime = 0;
        });
        AudioManager::StartPlaylist(afterBossPlaylist);
    }
    // This drops back to false if another super boss turns up after a death, and that one's death
    // then restarts the clock and the playlist again. The flags on the spawner stay raised
    // throughout.
    SuperBossIsDie = dead;
}

}  // namespace Ember
