#include "playtest/Rider.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <utility>

#include "battle/enemies/EnemyComponents.h"
#include "battle/flock/AgentComponents.h"
#include "battle/hero/Player.h"
#include "battle/pickups/PickupComponents.h"
#include "battle/run/RunComponents.h"
#include "core/data/GameDataSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "engine/render/world/Camera.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Playtest {
namespace {

using Game::DropType;
using Pelagon::Shoalgrid::AgentData;
using Pelagon::Shoalgrid::SteeringData;

constexpr int compassPoints = 12;
/// A ride is thought through for this many steps, either straight on or in a bend.
constexpr int steps = 10;
constexpr float stepSeconds = 0.25f;
constexpr std::array bends{0.f, 0.25f, -0.25f};  ///< Radians a step.
/// Each step counts for this much of the one before, since it is less certain.
constexpr float trust = 0.85f;

/// An enemy further than this from touching is no worry.
constexpr float comfortGap = 0.5f;
/// A player likes to have the nearest enemy, or else the boss, no further away than this.
constexpr float fightingRange = 3.5f;
/// A player sees or remembers what lies this near.
constexpr float memoryRange = 11;
constexpr float walkOverRange = 0.9f;

// What counts for how much, against 1 for an experience orb.
constexpr float fearOfATouch = 0.5f;
constexpr float fearOfItsHarm = 30;
constexpr float thirstForTheFight = 0.15f;  ///< For each unit out of fighting range.
constexpr float thirstForTheBoss = 1;
constexpr float foresight = 0.2f;  ///< For the prospects at the end of a ride.
constexpr float steadiness = 0.15f;

float WorthOf(DropType type, float healthLost) {
    switch (type) {
        case DropType::Chest: return 120;
        case DropType::Hp: return 40 * healthLost;
        case DropType::Coin: return 2;
        default: return 8;
    }
}

/// Moves every enemy one step towards the hero, and tells how bad it is to be there then.
float Chase(std::vector<FieldView::Threat>& threats, Vec2 hero, float touchRange) {
    float danger = 0;
    for (FieldView::Threat& threat : threats) {
        const float distance = std::max(glm::distance(hero, threat.position), 0.01f);
        const float stride = std::min(threat.speed * stepSeconds, distance);
        threat.position += (hero - threat.position) * (stride / distance);
        const float nearness = std::clamp(1 - (distance - stride - touchRange) / comfortGap, 0.f, 1.2f);
        danger += nearness * nearness * (fearOfATouch + fearOfItsHarm * threat.harm);
    }
    return danger;
}

/// Takes the prizes within reach.
float Collect(std::vector<FieldView::Prize>& prizes, Vec2 hero) {
    float won = 0;
    for (FieldView::Prize& prize : prizes) {
        if (glm::distance(hero, prize.position) <= prize.reach) won += std::exchange(prize.worth, 0.f);
    }
    return won;
}

/// How good a place it is to go on from: near what is left to win, and not out of the fight.
float Prospects(const FieldView& field) {
    float prospects = 0;
    for (const FieldView::Prize& prize : field.prizes) {
        const float ride = std::max(glm::distance(field.hero, prize.position) - prize.reach, 0.f);
        prospects += prize.worth / (1 + ride / field.speed);
    }
    const auto foe = std::ranges::min_element(field.threats, {}, [&field](const FieldView::Threat& threat) {
        return std::pair(!threat.isBoss, glm::distance(field.hero, threat.position));
    });
    if (foe == field.threats.end()) return prospects;
    const float tooFar = std::max(glm::distance(field.hero, foe->position) - fightingRange, 0.f);
    return prospects - tooFar * (foe->isBoss ? thirstForTheBoss : thirstForTheFight);
}

Vec2 Bearing(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// Thinks a ride through on a copy of the field. A `pace` of 0 stays put.
float MeritOfRide(FieldView field, float angle, float bend, float pace) {
    float merit = 0;
    float weight = 1;
    for (int step = 0; step < steps; ++step) {
        field.hero += Bearing(angle + bend * static_cast<float>(step)) * (pace * field.speed * stepSeconds);
        merit += weight * (Collect(field.prizes, field.hero) - Chase(field.threats, field.hero, field.touchRange));
        weight *= trust;
    }
    return merit + foresight * Prospects(field);
}

}  // namespace

FieldView FieldView::Of(World& world) {
    const Entity hero = world.SingletonEntity<PlayerComponent>();
    const auto health = world.Read<PlayerHpComponent>(hero);
    const auto& stats = world.Read<PlayerRuntimeData>(hero);
    const float pull = std::sqrt(stats.absorbExpDistanceSq);
    const Rect view = Camera::Main()->ViewRect();
    FieldView field{.hero = world.Read<LocalToWorld>(hero).Position(),
                    .speed = stats.moveSpeed,
                    .touchRange = world.ReadSingleton<GameplayRuntimeData>().damageRange};

    Query<const EnemyData, const AgentData, const SteeringData>(
        QueryFilter(world).Without<Velkor::DOTSWeaponSystem::WeaponTargetDeadTag, DestroyDelayComponent>())
        .ForEach([&](const EnemyData& enemy, const AgentData& agent, const SteeringData& steering) {
            if (!view.Contains(agent.Position)) return;
            field.threats.push_back({agent.Position, agent.isFreeze ? 0 : steering.MaxSpeed,
                                     std::min(enemy.damage / std::max(health.currentHp, 1.f), 1.f), enemy.isSuerBoss});
        });
    const auto isKnown = [&field](Vec2 place) { return glm::distance(place, field.hero) < memoryRange; };
    Query<const Translation>(QueryFilter(world).With<OrbTag>()).ForEach([&](const Translation& position) {
        if (isKnown(position.value)) field.prizes.push_back({position.value, 1, pull});
    });
    Query<const DropOrbComponent, const Translation>(world).ForEach(
        [&](const DropOrbComponent& orb, const Translation& position) {
            const Game::DropData* drop = Game::GameData().TryGetCollectionData(orb.dropId);
            if (!drop || !(isKnown(position.value) || drop->dropType == DropType::Chest)) return;
            const float worth = WorthOf(drop->dropType, 1 - health.currentHp / health.currentMaxHp);
            if (worth > 0)
                field.prizes.push_back({position.value, worth, drop->mustCloseToPick ? walkOverRange : pull});
        });
    return field;
}

Vec2 ChooseHeading(const FieldView& field, Vec2 heading) {
    Vec2 best{0};
    float bestMerit = MeritOfRide(field, 0, 0, 0) + steadiness;
    for (int point = 0; point < compassPoints; ++point) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / compassPoints;
        for (const float bend : bends) {
            const float merit = MeritOfRide(field, angle, bend, 1) + steadiness * glm::dot(Bearing(angle), heading);
            if (merit > bestMerit) std::tie(best, bestMerit) = std::pair(Bearing(angle), merit);
        }
    }
    return best;
}

}  // namespace Ember::Playtest
