#include <bit>
#include <ostream>

#include <nlohmann/json.hpp>

#include "battle/enemies/EnemyComponents.h"
#include "battle/hero/HeroComponents.h"
#include "battle/run/GameplaySystem.h"
#include "core/data/ItemData.h"
#include "engine/ecs/Transforms.h"
#include "engine/scene/Scenes.h"
#include "playtest/Autoplay.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/RunSetUp.h"
#include "weapons/execution/WeaponCommands.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Playtest {
namespace {

using namespace Velkor::DOTSWeaponSystem;
using Json = nlohmann::ordered_json;

/// Over where everything stands and how hurt it is, by FNV-1a.
std::string Checksum(World& world) {
    uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&hash](double value) { hash = (hash ^ std::bit_cast<uint64_t>(value)) * 0x100000001b3; };
    Query<const LocalToWorld>(world).ForEach([&](const LocalToWorld& place) {
        mix(place.Position().x);
        mix(place.Position().y);
    });
    Query<const WeaponTargetComponent>(world).ForEach([&](const auto& target) { mix(target.currentHP); });
    Query<const PlayerHpComponent>(world).ForEach([&](const auto& health) { mix(health.currentHp); });
    return fmt::format("{:016x}", hash);
}

/// Summed over the items in sight.
int ItemLevels(World& world) {
    int levels = 0;
    for (const OwnedItem& owned : world.GetSystem<GameplaySystem>().GetAddItem()) {
        if (!owned.item->isHiddenItem) levels += owned.item->Level;
    }
    return levels;
}

/// The run's figures are 0 while there is none.
Json State() {
    World& world = *World::Default();
    const auto* run = world.TryReadSingleton<GameplayRuntimeData>();
    const auto* level = world.TryReadSingleton<GamePlayExpLevelData>();
    const auto* gold = world.TryReadSingleton<GamePlayGetGoldData>();
    const auto* health = world.TryReadSingleton<PlayerHpComponent>();
    return {
        {"scene", Scenes::ActiveAddress()},
        {"time", run ? std::round(run->currentGameTime * 100) / 100 : 0},
        {"level", level ? level->currentPlayerLevel : 0},
        {"kills", run ? run->killEnermyCount : 0},
        {"gold", gold ? static_cast<int>(gold->currentGold) : 0},
        {"itemLevels", ItemLevels(world)},
        {"hp", health ? std::ceil(health->currentHp * 10.0) / 10 : 0},
        {"enemies", EntityQuery(QueryFilter(world).With<EnemyData>().Without<DestroyDelayComponent>()).Count()},
        {"entities", world.EntityCount()},
        {"fireCommands", EntityQuery(QueryFilter(world).With<WeaponFireCommand>()).Count()},
        {"pauseCount", world.GetSystem<GameplaySystem>().PauseCount()},
        {"checksum", Checksum(world)},
    };
}

/// "pauseCount 0", "kills > 10" or "hp < 50".
void ExpectState(Driver&, Arguments& arguments) {
    const Json state = State();
    const std::string field = arguments.Word();
    if (!state.contains(field)) throw Failure("the state has no {}", field);
    const Json& actual = state[field];
    const std::string word = arguments.Word();
    const bool holds = word == ">"   ? actual.get<float>() > arguments.Number()
                       : word == "<" ? actual.get<float>() < arguments.Number()
                                     : actual == Json::parse(word);
    if (!holds) throw Failure("it is {}", actual.dump());
}

}  // namespace

void AddBattleCommands(CommandTable& commands) {
    commands["autoplay"] = [](Driver& driver, Arguments& arguments) {
        const float seconds = arguments.Number();
        Autoplay(driver, seconds, arguments.IsEmpty() ? "" : arguments.Word());
    };
    commands["print state"] = [](Driver& driver, Arguments&) { driver.Output() << State() << std::endl; };
    commands["expect state"] = ExpectState;
    commands["set run"] = SetRun;
}

}  // namespace Ember::Playtest
