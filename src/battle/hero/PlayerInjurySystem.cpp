/*
 * Turns contact with enemies into damage to the hero. An update ends early while the hero is
 * immune, the game is paused or `stillTime` is above 0; otherwise `ContactDamage` sums the enemies
 * in reach, `defence` takes off its share and `Hurt` applies it as one hit. `Hurt` also starts the
 * next immunity, which limits the rate of hits.
 */
#include "battle/hero/PlayerInjurySystem.h"

#include <algorithm>

#include "battle/enemies/EnemyComponents.h"
#include "battle/equipment/EquipComponents.h"
#include "battle/flock/AgentComponents.h"
#include "battle/flock/NeighborPerceptionSystem.h"
#include "battle/hero/Player.h"
#include "battle/run/RunComponents.h"
#include "engine/ecs/Transforms.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {
namespace {

using namespace Pelagon::Shoalgrid;
using namespace Velkor::DOTSWeaponSystem;

constexpr uint32_t everyElement = ~0u;

void ArmGoldMagnet(HpBelowGoldMagnetCommand& magnet, const PlayerHpComponent& health) {
    // One dip arms the magnet once: `IshpBelowed` stays set here until a hit leaves health above
    // the threshold. With `hpBelow` at 30, health of 50 out of 200 is 25 percent and arms it.
    if (health.currentHp / health.currentMaxHp * 100 > magnet.hpBelow) {
        magnet.IshpBelowed = false;
    } else if (magnet.haveSkill && !magnet.isRelease && !magnet.IshpBelowed) {
        magnet.isRelease = magnet.IshpBelowed = true;
    }
}

}  // namespace

void PlayerInjurySystem::OnCreate() {
    RequireSingletonForUpdate<GameplayRuntimeData, PlayerComponent>();
}

void PlayerInjurySystem::OnUpdate() {
    const Entity hero = world.SingletonEntity<PlayerComponent>();
    if (float& immunity = world.Get<PlayerInjuredData>(hero).ignoreCD; immunity > 0) {
        immunity -= Time().deltaTime;
        // The frame that uses up the rest of the time is spared too; hits resume in the next.
        return;
    }
    const auto& run = world.ReadSingleton<GameplayRuntimeData>();
    if (run.gamePaused || world.Read<AfricaAbsourbPayComponent>(hero).stillTime > 0) return;

    const Vec3 position = world.Read<LocalToWorld>(hero).Position();
    if (const float damage = ContactDamage(position, run.damageRange); damage > 0) {
        // A defence of 0.2 turns 10 into 8. The clamp keeps a defence above 1 from healing and a
        // negative one from adding damage. Even a hit reduced to 0 goes through `Hurt` and brings
        // immunity.
        Hurt(hero, position, damage * std::clamp(1 - world.Read<PlayerRuntimeData>(hero).defence, 0.f, 1.f));
    }
}

float PlayerInjurySystem::ContactDamage(const Vec3& position, float range) {
    const ISpatialHashmapProvider& space = world.GetSystem<NeighborPerceptionSystem>();
    const Int3 centre = CellOf(position, space.GetCellSize(), true);
    const int reach = CellReach(range, space.GetCellSize());

    float damage = 0;
    touching.clear();
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            for (const Entity entity : space.GetSpatialHashmap().At(CellKey(centre + Int3(x, y, 0)))) {
                const auto* enemy = world.TryRead<EnemyData>(entity);
                const auto* agent = world.TryRead<AgentData>(entity);
                if (!enemy || !agent || world.Has<WeaponTargetDeadTag>(entity)) continue;
                // The cells cover a square, so this cuts it down to the circle; comparing squares
                // saves the root.
                if (LengthSquared(Vec2(agent->Position - position)) > range * range) continue;
                if (std::ranges::count(touching, entity) > 0) continue;  // A large one is listed under several cells.
                touching.push_back(entity);
                damage += enemy->damage;
            }
        }
    }
    return damage;
}

void PlayerInjurySystem::Hurt(Entity hero, const Vec3& position, float damage) {
    // Written in place: a recorded copy would undo a heal later in this frame.
    auto& health = world.Get<PlayerHpComponent>(hero);
    // A blow of 5 against health of 3 leaves 0. The inner limit matters when the maximum has
    // dropped below the current health.
    health.currentHp = std::max(std::min(health.currentHp - damage, health.currentMaxHp), 0.f);
    health.isHit = true;
    world.Get<PlayerInjuredData>(hero).ignoreCD = world.Read<PlayerRuntimeData>(hero).ignoreDamageCd;
    // Needs the new health, so it comes after the subtraction.
    ArmGoldMagnet(world.Get<HpBelowGoldMagnetCommand>(hero), health);

    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    DOTSWeaponSystemAccess::CreateCustomBattleRecord(commands, Entity{}, hero, position, -damage, everyElement);
    for (const EquipComponent& effect : world.ReadBuffer<EquipComponent>(hero)) {
        // Each such effect makes its own `ReduceWeaponCD`, so two of them make two.
        if (effect.effectType == Game::EquipEffectType::InjuryCool) {
            commands.Create(ReduceWeaponCD{effect.ItemrootId, static_cast<float>(effect.value)});
        }
    }
    if (Player::Instance) Player::Instance->onHurt();
}

}  // namespace Ember
