/*
 * Adds the script commands that enter a battle, play it and look at its state. `State` takes one
 * snapshot as JSON, which `print state` writes out, `note state` keeps and `expect state` tests.
 * The noted snapshot is shared by the last two commands and lives as long as they do. `battle` and
 * `set power-ups` demand that the hall is open.
 */
#include <bit>
#include <ostream>

#include <nlohmann/json.hpp>

#include "battle/enemies/EnemyComponents.h"
#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/GameplaySystem.h"
#include "core/common/SceneKeys.h"
#include "core/data/GameDataSystem.h"
#include "core/data/ItemData.h"
#include "core/save/SaveManager.h"
#include "engine/ecs/Transforms.h"
#include "engine/scene/Scenes.h"
#include "playtest/Autoplay.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/RunSetUp.h"
#include "progression/Stages.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/launch/ChangeLoadingPanel.h"
#include "weapons/execution/WeaponCommands.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Playtest {
namespace {

using namespace Game::UINS;
using namespace Velkor::DOTSWeaponSystem;
using Json = nlohmann::ordered_json;

/// Over where everything stands and how hurt it is, by FNV-1a.
std::string Checksum(World& world) {
    uint64_t hash = 0xcbf29ce484222325;
    // Takes in each number as one 64-bit piece rather than byte by byte. The exact bits count, so
    // the slightest drift changes the sum, and so does visiting the same entities in another
    // order.
    const auto mix = [&hash](double value) { hash = (hash ^ std::bit_cast<uint64_t>(value)) * 0x100000001b3; };
    Query<const LocalToWorld>(world).ForEach([&](const LocalToWorld& place) {
        mix(place.Position().x);
        mix(place.Position().y);
    });
    Query<const WeaponTargetComponent>(world).ForEach([&](const auto& target) { mix(target.currentHP); });
    Query<const PlayerHpComponent>(world).ForEach([&](const auto& health) { mix(health.currentHp); });
    // Padded to 16 digits and kept as text, since a JSON number read as a float would lose most of
    // its bits.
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
    // Each of these pointers is null while its singleton is missing, and they are tested one by
    // one below.
    const auto* run = world.TryReadSingleton<GameplayRuntimeData>();
    const auto* level = world.TryReadSingleton<GamePlayExpLevelData>();
    const auto* gold = world.TryReadSingleton<GamePlayGetGoldData>();
    const auto* health = world.TryReadSingleton<PlayerHpComponent>();
    const auto* stats = world.TryReadSingleton<PlayerRuntimeData>();
    const auto& display = BattleUIManager::instance;
    // The keys keep this order when printed. Time is rounded to hundredths, 12.3456 becoming
    // 12.35, while health is rounded up to tenths: 0.04 shows as 0.1, so a hero barely alive never
    // reads as 0. Enemies already waiting to be destroyed are not counted.
    return {
        {"scene", Scenes::ActiveAddress()},
        {"time", run ? std::round(run->currentGameTime * 100) / 100 : 0},
        {"level", level ? level->currentPlayerLevel : 0},
        {"kills", run ? run->killEnermyCount : 0},
        {"gold", gold ? static_cast<int>(gold->currentGold) : 0},
        {"itemLevels", ItemLevels(world)},
        {"hp", health ? std::ceil(health->currentHp * 10.0) / 10 : 0},
        {"hero", Player::Instance ? Player::Instance->Owner().name : ""},
        {"power", stats ? std::round(stats->damage.GetResultValue(100)) : 0},  // Per cent of the weapons' damage
        {"skills", world.GetSystem<WeaponRootSystem>().WeaponActiveDic.size()},
        {"enemies", EntityQuery(QueryFilter(world).With<EnemyData>().Without<DestroyDelayComponent>()).Count()},
        {"entities", world.EntityCount()},
        {"fireCommands", EntityQuery(QueryFilter(world).With<WeaponFireCommand>()).Count()},
        {"pauseCount", world.GetSystem<GameplaySystem>().PauseCount()},
        {"won", display && !display->isFail},
        {"checksum", Checksum(world)},
    };
}

/// "pauseCount 0", "kills > 10", or "hp < noted" for what it was at the last `note state`.
void ExpectState(Arguments& arguments, const Json& noted) {
    const Json state = State();
    const std::string field = arguments.Word();
    // Must come before the lookup, as indexing a const JSON object with a missing key is
    // undefined.
    if (!state.contains(field)) throw Failure("the state has no {}", field);
    const Json& actual = state[field];
    const std::string word = arguments.Word();
    // Called only for ">" and "<", so the plain form "pauseCount 0" never asks for a third word.
    const auto bound = [&] {
        const std::string text = arguments.Word();
        // Nothing noted yet means a null JSON value, which has no fields to look up.
        if (text == "noted" && noted.is_null()) throw Failure("no state was noted");
        return (text == "noted" ? noted[field] : Json::parse(text)).get<float>();
    };
    // Comparisons go through float. Without a sign the word itself is the expected JSON value, so
    // `true` fits "won", and a whole number equals the same value held as a fraction.
    const bool holds = word == ">"   ? actual.get<float>() > bound()
                       : word == "<" ? actual.get<float>() < bound()
                                     : actual == Json::parse(word);
    if (!holds) throw Failure("it is {}", actual.dump());
}

/// From the hall, whether or not the map is unlocked: "battle swamp", or "battle endless 10" for that level.
void EnterBattle(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    // Levels count from 1 in scripts and from 0 here: "endless 10" gives 9. A missing level or 0
    // gives 0, and the lower bound keeps negative numbers out of the unsigned cast.
    const auto wave = static_cast<uint32_t>(arguments.IsEmpty() ? 0 : std::max(arguments.Number() - 1, 0.f));
    if (Scenes::ActiveAddress() != SceneKeys::hall) throw Failure("the hall is not open");
    const auto& maps = Game::GameData().GetAllMapDatas();
    // The list holds pointers, hence the double dereference below.
    const auto map = std::ranges::find(maps, name, &Game::MapData::name);
    if (map == maps.end()) throw Failure("there is no map {}", name);

    // The run is prepared before the loading panel is opened, whose callback starts loading the
    // battle scene.
    Stages::PrepareRun(**map, wave);
    ChangeLoadingPanel::Instance->OpenPanel([] { Scenes::LoadAsync(SceneKeys::battle); });
    driver.RunFrames();
}

/// Gives that share, from 0 to 1, of every power-up's levels, rounded down.
void SetPowerUps(Driver&, Arguments& arguments) {
    // The clamp keeps each level between 0 and its maximum.
    const float share = std::clamp(arguments.Number(), 0.f, 1.f);
    if (Scenes::ActiveAddress() != SceneKeys::hall) throw Failure("the hall is not open");
    for (const Game::PropertyData* powerUp : Game::GameData().GetAllPropertyInUp()) {
        // Replaces the level held so far, even by a lower one. The cast drops the fraction: half
        // of 5 levels is 2.
        Game::SaveNS::PlayerData().unlockedPropertys[static_cast<int>(powerUp->propertyType)] =
            static_cast<uint8_t>(share * static_cast<float>(powerUp->maxLevel));
    }
}

}  // namespace

void AddBattleCommands(CommandTable& commands) {
    commands["autoplay"] = [](Driver& driver, Arguments& arguments) {
        // Read in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated, and the seconds come before the goal.
        const float seconds = arguments.Number();
        Autoplay(driver, seconds, arguments.IsEmpty() ? "" : arguments.Word());
    };
    commands["stand"] = [](Driver& driver, Arguments& arguments) { StandStill(driver, arguments.Number()); };
    commands["battle"] = EnterBattle;
    commands["set power-ups"] = SetPowerUps;
    // `std::endl` also flushes, so the line is passed on at once.
    commands["print state"] = [](Driver& driver, Arguments&) { driver.Output() << State() << std::endl; };
    // Null until the first `note state`. Both lambdas hold the pointer, which keeps the snapshot
    // alive after this function returns.
    const auto noted = std::make_shared<Json>();
    commands["note state"] = [noted](Driver&, Arguments&) { *noted = State(); };
    commands["expect state"] = [noted](Driver&, Arguments& arguments) { ExpectState(arguments, *noted); };
    commands["set run"] = SetRun;
}

}  // namespace Ember::Playtest
