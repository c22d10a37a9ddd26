/*
 * Moves coins and items to the hero and hands out what they are worth. An update first marks the
 * coins that are called from afar, then pulls coins in parallel and sums their count, and last
 * goes through the items one by one. Coin gold is added to the run's total at once, while item
 * effects, sounds and destruction are recorded in command buffers of the end of the simulation. A
 * pause stops pulling and collecting, but not the marking of coins or the sinking of the chime's
 * pitch.
 */
#include "battle/pickups/DropOrbAttractToPlayerSystem.h"

#include <atomic>

#include "battle/enemies/OrbCreateCommands.h"
#include "battle/equipment/EquipComponents.h"
#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "battle/run/RunComponents.h"
#include "core/data/GameDataSystem.h"

namespace Ember {
namespace {

using Game::DropType;

// Compared with a squared distance, so a range of 2 units would have to be written as 4.
constexpr float walkOverRangeSquared = 1;
/// A lucky drop's count is in tenths.
constexpr float luckyCountPerPoint = 10;

}  // namespace

void DropOrbAttractToPlayerSystem::OnCreate() {
    // `OnUpdate` and `ApplyItem` fetch the entities of these two singletons without a check, so
    // the system must not run before both exist.
    RequireSingletonForUpdate<GameplayComponentData, PlayerComponent>();
}

void DropOrbAttractToPlayerSystem::OnUpdate() {
    const Entity hero = world.SingletonEntity<PlayerComponent>();
    const Attraction attraction = Attraction::Of(world, hero);
    MagnetiseCoins();
    const int coinAdded = attraction.paused ? 0 : PullCoins(attraction);

    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    // Called in paused frames as well, with a count of 0: the pitch goes on sinking and nothing
    // sounds.
    coinChime.Update(commands, coinAdded > 0, attraction.heroPosition);
    if (coinAdded > 0) GainCoins(commands, hero, coinAdded);
    if (!attraction.paused) PullItems(commands, hero, attraction);
}

void DropOrbAttractToPlayerSystem::MagnetiseCoins() {
    // While a super boss exists this passes in each update, so coins dropped during the fight are
    // marked too. A magnet request marks the coins of one update and is then used up.
    if (superBosses.IsEmpty() && magnetRequests.IsEmpty()) return;
    // Coins still in their wait are marked as well; `PullCoins` holds them until it has run out.
    coins.ForEach([](CoinOrbComponent& coin) { coin.isMagnet = true; });
    magnetRequests.DestroyAll();
}

int DropOrbAttractToPlayerSystem::PullCoins(const Attraction& attraction) {
    const ParallelWriter commands = world.endSimulation.CreateParallelWriter();
    // Atomic because the loop's jobs add to it from several threads.
    std::atomic<int> coinAdded = 0;
    placedCoins.ParallelForEach([&](Entity entity, int index, const CoinOrbComponent& coin,
                                    const TimeWaitComponent& wait, Translation& position) {
        // The wait is tested first because `Pull` moves the coin even when it returns false.
        // Swapped, a waiting coin would already drift to the hero.
        if (wait.waitTime > 0 || !attraction.Pull(position.value, coin.isMagnet)) return;
        coinAdded += coin.coinCount;
        commands.At(index).Destroy(entity);
    });
    return coinAdded;
}

void DropOrbAttractToPlayerSystem::GainCoins(CommandWriter commands, Entity hero, int coinAdded) {
    // Runs once for a frame's coins, not once for each coin. Two matching effects issue two
    // commands, so their reductions are separate.
    for (const EquipComponent& effect : world.ReadBuffer<EquipComponent>(hero)) {
        if (effect.effectType != Game::EquipEffectType::PickGoldCool) continue;
        commands.Create(ReduceWeaponCDCommand{static_cast<float>(effect.value)});
    }
    const auto& stats = world.Read<PlayerRuntimeData>(hero);
    // With greed 0.5, a coin addition of 0.25 and 4 coins, this adds 1.75 * 4 = 7.
    world.GetSingleton<GamePlayGetGoldData>().currentGold +=
        (stats.greed + 1 + stats.coinAddition) * static_cast<float>(coinAdded);
}

void DropOrbAttractToPlayerSystem::PullItems(CommandWriter commands, Entity hero, const Attraction& attraction) {
    const auto& data = world.GetSystem<Game::GameDataSystem>().gameDataBlob;
    bool gotChest = false;
    items.ForEach([&](Entity entity, const DropOrbComponent& drop, const TimeWaitComponent& wait,
                      Translation& position) {
        const Game::DropDataBlob* item = data->FindDrop(drop.dropId);
        // An item whose id has no record stays on the ground untouched.
        if (!item || wait.waitTime > 0) return;
        // The run has room for one unopened chest, so a second lies there a frame longer.
        const bool isChest = item->type == DropType::Chest;
        if (isChest && gotChest) return;

        // Kept before `Pull`, which overwrites the position with the hero's on arrival; the report
        // needs the place where the item lay.
        const Vec2 start = position.value;
        // An item that must be walked over never moves. The others pass false for `called`, so
        // they come straight in from within reach and do not spiral.
        const bool collected = item->mustCloseToPick
                                   ? attraction.SquaredDistanceTo(position.value) <= walkOverRangeSquared
                                   : attraction.Pull(position.value, false);
        if (!collected) return;
        // Set after the test for collection, so that a chest out of reach does not hold back one
        // that the hero can take.
        gotChest |= isChest;
        commands.Create(DropCollectedCommand{drop.dropId, start, item->mustCloseToPick ? GroundBelow(start) : Vec2(0)});
        ApplyItem(commands, hero, *item);
        commands.Destroy(entity);
    });
}

// Records the effect of one item. The lambdas run at playback, after this function has returned,
// so they capture `count` and `amount` by value and must not hold references to `item` or to
// locals.
void DropOrbAttractToPlayerSystem::ApplyItem(CommandWriter commands, Entity hero, const Game::DropDataBlob& item) {
    const Entity run = world.SingletonEntity<GameplayComponentData>();
    const float count = item.count;
    switch (item.type) {
        case DropType::Coin: {
            // Greed is read now, while the gold is added at playback. A count of 20 with greed 0.5
            // gives 30.
            const float amount = count * (world.Read<PlayerRuntimeData>(hero).greed + 1);
            commands.Modify<GamePlayGetGoldData>(run, [amount](auto& gold) { gold.currentGold += amount; });
            break;
        }
        case DropType::Hp:
            commands.Modify<PlayerHpComponent>(hero, [count](auto& hp) {
                // The cap is applied before the floor: 80 + 30 with a maximum of 100 ends at 100,
                // and a negative count cannot take health below 0.
                hp.currentHp = std::max(std::min(hp.currentHp + count, hp.currentMaxHp), 0.f);
            });
            break;
        case DropType::CollectAllExp:
            // `ExpOrbAttractToPlayerSystem::MarkAutoCollecting` picks this flag up and clears it.
            commands.Modify<PlayerRuntimeData>(hero, [](auto& stats) { stats.autoCollectExp = true; });
            RequestSound(commands, collectAllSound.Get(), world.Read<LocalToWorld>(hero).Position());
            break;
        case DropType::Lucky:
            // A count of 3 raises `baseLucky` by 0.3.
            commands.Modify<PlayerBaseData>(hero,
                                            [count](auto& base) { base.baseLucky += count / luckyCountPerPoint; });
            break;
        case DropType::Chest:
            // Replaces the run's chest record as a whole, so two chests in one playback would
            // leave just the later one. `gotChest` in `PullItems` prevents that.
            commands.Set(run, GamePlayChestRunTimeData{static_cast<int>(count), item.chestRank});
            break;
        case DropType::ClearAllEnemy:
            commands.Modify<GameplayRuntimeData>(run, [](auto& state) { state.clearAllEnemy = true; });
            break;
        case DropType::Freeze:
            // Assigned, not added: a second freeze restarts the time instead of extending it.
            commands.Modify<GameplayRuntimeData>(run, [count](auto& state) { state.freezeTime = count; });
            break;
        case DropType::TempWeapon:
            commands.Modify<GameplayRuntimeData>(run,
                                                 [count](auto& state) { state.tempWeapon = static_cast<int>(count); });
            break;
        case DropType::Equip: break;  // Being announced is all that it does.
        // `MagnetiseCoins` consumes this request in a later update. The clean-up tag removes it if
        // the run ends first.
        case DropType::CollectAllGold: commands.Create(CoinMagnet{}, GameCleanTag{}); break;
    }
}

}  // namespace Ember
