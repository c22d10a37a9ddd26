#include "playtest/RunSetUp.h"

#include <algorithm>
#include <map>

#include "battle/enemies/OrbCreateCommands.h"
#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "battle/hero/Player.h"
#include "battle/run/RunComponents.h"
#include "core/data/GameDataSystem.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "progression/TemporaryValue.h"
#include "ui/battle/BattleUIUpdateSystem.h"

namespace Ember::Playtest {
namespace {

using namespace Game::UINS;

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
