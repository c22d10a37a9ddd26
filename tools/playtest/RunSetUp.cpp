#include "playtest/RunSetUp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <vector>

#include "battle/enemies/EnemyComponents.h"
#include "battle/enemies/OrbCreateCommands.h"
#include "battle/flock/AgentComponents.h"
#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "battle/hero/Player.h"
#include "battle/run/GameplaySystem.h"
#include "battle/run/RunComponents.h"
#include "core/data/GameDataSystem.h"
#include "core/data/ItemData.h"
#include "engine/math/Random.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "progression/TemporaryValue.h"
#include "ui/battle/BattleUIUpdateSystem.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Playtest {
namespace {

using namespace Game::UINS;
using namespace Pelagon::Shoalgrid;
using Velkor::DOTSWeaponSystem::WeaponTargetComponent;

/// A crowd stands this far from the hero, in world units: in sight, and in reach of the weapons.
constexpr float crowdNearest = 3;
constexpr float crowdFarthest = 9;
/// A crowd outlasts the weapons' hits this many times longer than the enemies it is copied from.
constexpr float crowdToughness = 1000;

template <class T>
T& Singleton() {
    return World::Default()->GetSingleton<T>();
}

int Whole(float value) {
    return static_cast<int>(value);
}

void DropChest(float distance) {
    const auto& drops = Game::GameData().GetAllCollectionData();
    const auto chest = std::ranges::find(drops, Game::DropType::Chest, &Game::DropData::dropType);
    if (chest == drops.end()) throw Failure("the design data has no chest");
    const Vec2 place = Vec2(Player::Instance->Owner().Position()) + Vec2(distance, 0);
    World::Default()->Create(DropOrbCreateCommand{(*chest)->ID(), place, place});
}

/// The last level of the first weapons that a level-up may offer, as a late run has them.
void ArmFully(float count) {
    auto& run = World::Default()->GetSystem<GameplaySystem>();
    int armed = 0;
    for (const Game::ItemData* root : Game::GameData().GetAllRootWeaponItemData()) {
        if (armed == Whole(count)) return;
        if (root->isAciveSkill || root->isEquipSkill) continue;
        run.AddItem(root->GetItemByNextLevel(std::numeric_limits<int>::max()));
        ++armed;
    }
    if (armed < Whole(count)) throw Failure("the design data has only {} weapons to give", armed);
}

/// Copies of the living enemies, taken in turn, until that many more stand around the hero.
void AddCrowd(float count) {
    World& world = *World::Default();
    EntityQuery enemies(QueryFilter(world).With<EnemyData>().Without<DestroyDelayComponent>());
    const std::vector<Entity> living(enemies.Entities().begin(), enemies.Entities().end());
    if (living.empty()) throw Failure("no enemy is alive to copy");
    const Vec3 centre = Player::Instance->Owner().Position();
    Random random(static_cast<uint32_t>(living.size()));
    for (int i = 0; i < Whole(count); ++i) {
        const Entity enemy = world.Instantiate(living[static_cast<size_t>(i) % living.size()]);
        const float angle = random.NextFloat(0, 2 * std::numbers::pi_v<float>);
        auto& agent = world.Get<AgentData>(enemy);
        agent.Position =
            centre + Vec3(std::cos(angle), std::sin(angle), 0) * random.NextFloat(crowdNearest, crowdFarthest);
        agent.UniqueID = enemy.index;
        agent.Entity = enemy;
        auto& health = world.Get<WeaponTargetComponent>(enemy);
        health.currentHP = health.maxHp = health.maxHp * crowdToughness;
    }
}

const std::map<std::string, void (*)(float)>& Setters() {
    static const std::map<std::string, void (*)(float)> setters{
        {"time", [](float seconds) { Singleton<GameplayRuntimeData>().currentGameTime = seconds; }},
        {"hp", [](float hp) { Singleton<PlayerHpComponent>().currentHp = hp; }},
        {"gold", [](float gold) { Singleton<GamePlayGetGoldData>().currentGold = gold; }},
        {"kills", [](float kills) { Singleton<GameplayRuntimeData>().killEnermyCount = Whole(kills); }},
        {"luck", [](float luck) { Singleton<PlayerBaseData>().baseLucky = luck; }},
        // As a share of what the next level needs.
        {"exp",
         [](float share) {
             auto& level = Singleton<GamePlayExpLevelData>();
             level.currentEXP = Whole(share * static_cast<float>(level.currentMaxEXP));
         }},
        {"chests", [](float count) { Singleton<GamePlayChestRunTimeData>().chest = Whole(count); }},
        // A chest on the ground, that far to the hero's right.
        {"chestAt", DropChest},
        // That many more enemies close around the hero, each many times as tough as those it copies.
        {"crowd", AddCrowd},
        // That many weapons, each at its last level.
        {"weapons", ArmFully},
        // Of the generator that panels roll with.
        {"seed", [](float seed) { Random::Global() = Random::CreateFromIndex(Whole(seed)); }},
        // Of the first equipment there is.
        {"pieces",
         [](float count) {
             BattleUIUpdateSystem::Get().DropEquip = {
                 {Game::GameData().GetEquipDatasNoFrame().Values().at(0), Whole(count)}};
         }},
        {"rerolls", [](float count) { TemporaryValue::RefreshTime = Whole(count); }},
        {"skips", [](float count) { TemporaryValue::JumpTime = Whole(count); }},
        {"revives", [](float count) { TemporaryValue::reborn = Whole(count); }},
    };
    return setters;
}

}  // namespace

void SetRun(Driver& driver, Arguments& arguments) {
    const std::string figure = arguments.Word();
    const auto setter = Setters().find(figure);
    if (setter == Setters().end()) throw Failure("a run has no {} to set", figure);
    if (!driver.RunUntil([] { return World::Default()->HasSingleton<PlayerHpComponent>(); }))
        throw Failure("no run began");
    setter->second(arguments.Number());
}

}  // namespace Ember::Playtest
