#include "playtest/Rider.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>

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

constexpr int compassPoints = 16;
/// The moments, in seconds from now, at which a way is judged.
constexpr std::array lookAhead{0.2f, 0.5f, 0.9f};
/// An enemy further than this from touching is no worry.
constexpr float comfortGap = 1.1f;
/// With nothing to pick up, the hero closes in to this distance.
constexpr float fightingRange = 3.5f;

// What counts for how much, against 1 for riding straight at the goal.
constexpr float fearOfATouch = 3;
constexpr float fearOfItsHarm = 25;
constexpr float steadiness = 0.2f;

float WorthOf(DropType type, float healthLost) {
    switch (type) {
        case DropType::Chest: return 30;
        case DropType::Hp: return 40 * healthLost;
        case DropType::Coin: return 2;
        default: return 8;
    }
}

/// How bad it is to be there by then, if every enemy makes straight for that spot.
float Danger(const FieldView& field, Vec2 spot, float seconds) {
    float danger = 0;
    for (const FieldView::Threat& threat : field.threats) {
        const float gap = glm::distance(spot, threat.position) - threat.speed * seconds - field.touchRange;
        const float nearness = std::clamp(1 - gap / comfortGap, 0.f, 1.5f);
        danger += nearness * nearness * (fearOfATouch + fearOfItsHarm * threat.harm);
    }
    return danger;
}

std::optional<Vec2> BestPrize(const FieldView& field) {
    const auto appeal = [&field](const FieldView::Prize& prize) {
        return prize.worth / (1 + glm::distance(field.hero, prize.position) + Danger(field, prize.position, 0));
    };
    const auto best = std::ranges::max_element(field.prizes, {}, appeal);
    return best == field.prizes.end() ? std::nullopt : std::optional(best->position);
}

/// The boss, else the nearest enemy, while it is out of fighting range.
std::optional<Vec2> DistantFoe(const FieldView& field) {
    const auto foe = std::ranges::min_element(field.threats, {}, [&field](const FieldView::Threat& threat) {
        return std::pair(!threat.isBoss, glm::distance(field.hero, threat.position));
    });
    if (foe == field.threats.end() || glm::distance(field.hero, foe->position) < fightingRange) return std::nullopt;
    return foe->position;
}

}  // namespace

FieldView FieldView::Of(World& world) {
    const Entity hero = world.SingletonEntity<PlayerComponent>();
    const auto health = world.Read<PlayerHpComponent>(hero);
    const Rect view = Camera::Main()->ViewRect();
    FieldView field{.hero = world.Read<LocalToWorld>(hero).Position(),
                    .speed = world.Read<PlayerRuntimeData>(hero).moveSpeed,
                    .touchRange = world.ReadSingleton<GameplayRuntimeData>().damageRange};

    Query<const EnemyData, const AgentData, const SteeringData>(
        QueryFilter(world).Without<Velkor::DOTSWeaponSystem::WeaponTargetDeadTag, DestroyDelayComponent>())
        .ForEach([&](const EnemyData& enemy, const AgentData& agent, const SteeringData& steering) {
            if (!view.Contains(agent.Position)) return;
            field.threats.push_back({agent.Position, agent.isFreeze ? 0 : steering.MaxSpeed,
                                     std::min(enemy.damage / std::max(health.currentHp, 1.f), 1.f), enemy.isSuerBoss});
        });
    Query<const Translation>(QueryFilter(world).With<OrbTag>()).ForEach([&](const Translation& position) {
        if (view.Contains(position.value)) field.prizes.push_back({position.value, 1});
    });
    Query<const DropOrbComponent, const Translation>(world).ForEach(
        [&](const DropOrbComponent& orb, const Translation& position) {
            const Game::DropData* drop = Game::GameData().TryGetCollectionData(orb.dropId);
            if (!drop || !(view.Contains(position.value) || drop->dropType == DropType::Chest)) return;
            const float worth = WorthOf(drop->dropType, 1 - health.currentHp / health.currentMaxHp);
            if (worth > 0) field.prizes.push_back({position.value, worth});
        });
    return field;
}

Vec2 ChooseHeading(const FieldView& field, Vec2 heading) {
    std::optional<Vec2> goal = BestPrize(field);
    if (!goal) goal = DistantFoe(field);
    const Vec2 wish = goal && *goal != field.hero ? glm::normalize(*goal - field.hero) : Vec2(0);

    const auto merit = [&](Vec2 way) {
        float danger = 0;
        for (const float seconds : lookAhead)
            danger += Danger(field, field.hero + way * field.speed * seconds, seconds);
        return glm::dot(way, wish + heading * steadiness) - danger / lookAhead.size() - steadiness * glm::length(way);
    };
    std::array<Vec2, compassPoints + 1> ways{};
    for (int point = 0; point < compassPoints; ++point) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / compassPoints;
        ways[point + 1] = {std::cos(angle), std::sin(angle)};
    }
    std::array<float, ways.size()> merits;
    std::ranges::transform(ways, merits.begin(), merit);
    return ways[std::ranges::max_element(merits) - merits.begin()];
}

}  // namespace Ember::Playtest
