/*
 * Moves experience orbs to the hero and turns those that arrive into experience, with a chance of
 * bonus gold. An update marks the orbs that are called from afar, pulls them in parallel, and then
 * scales the summed experience by the hero's stats. A won roll becomes a short-lived entity
 * through the command buffer, which is why `PayBonusGold` finds it one update later and not in the
 * one that made it.
 */
#include "battle/pickups/ExpOrbAttractToPlayerSystem.h"

#include <atomic>

#include "battle/equipment/EquipSkillSystem.h"
#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "battle/run/RunComponents.h"
#include "engine/math/Random.h"

namespace Ember {

void ExpOrbAttractToPlayerSystem::OnCreate() {
    RequireSingletonForUpdate<PlayerComponent>();
}

void ExpOrbAttractToPlayerSystem::OnUpdate() {
    const Entity hero = world.SingletonEntity<PlayerComponent>();
    const Attraction attraction = Attraction::Of(world, hero);
    MarkAutoCollecting(hero);
    const int expAdded = attraction.paused ? 0 : PullOrbs(attraction);

    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    chime.Update(commands, expAdded > 0, attraction.heroPosition);
    if (expAdded > 0 && world.HasSingleton<GamePlayExpLevelData>()) {
        const auto& stats = world.Read<PlayerRuntimeData>(hero);
        // The floor of 0 matters when the bonuses sum to less than -1: a negative gain could not
        // be cast to the unsigned total below.
        const float gain = std::max(stats.growth + 1 + stats.expAddition, 0.f) * static_cast<float>(expAdded);
        auto& progress = world.GetSingleton<GamePlayExpLevelData>();
        float whole = 0;
        // Carries the remainder over so that small gains are not lost. A fraction of 0.5 and a
        // gain of 2.75 make 3.25: 3 is added and 0.25 kept.
        progress.expFraction = std::modf(progress.expFraction + gain, &whole);
        progress.currentEXP += static_cast<uint64_t>(whole);
        // One roll for a frame in which orbs arrived, however many they were.
        RollBonusGold(commands);
    }
    // Stands outside the condition so that a roll won earlier is paid even if no orb arrives now.
    PayBonusGold();
}

void ExpOrbAttractToPlayerSystem::MarkAutoCollecting(Entity hero) {
    const bool triggered = world.Read<PlayerRuntimeData>(hero).autoCollectExp;
    const bool all = triggered || world.Read<AfricaAbsourbPayComponent>(hero).stillTime > 0;
    // Marks are added and never taken back, so an orb called while `stillTime` ran keeps flying
    // after it has ended.
    orbs.ForEach([all](ExpOrbComponent& orb) { orb.autoCollecting |= all || orb.autoCollectingBySkill; });
    // The trigger calls the orbs that lie there now, and no later ones.
    if (triggered) world.Get<PlayerRuntimeData>(hero).autoCollectExp = false;
}

int ExpOrbAttractToPlayerSystem::PullOrbs(const Attraction& attraction) {
    const ParallelWriter commands = world.endSimulation.CreateParallelWriter();
    std::atomic<int> expAdded = 0;
    placedOrbs.ParallelForEach([&](Entity entity, int index, const ExpOrbComponent& orb, Translation& position) {
        // Experience orbs have no wait to check, unlike coins and items, and can be taken from
        // their first frame.
        if (!attraction.Pull(position.value, orb.autoCollecting)) return;
        expAdded += orb.exp;
        commands.At(index).Destroy(entity);
    });
    return expAdded;
}

void ExpOrbAttractToPlayerSystem::RollBonusGold(CommandWriter commands) const {
    // The fraction is dropped, so 12.9 counts as 12: a draw of 0.11 wins and one of 0.125 loses.
    // Seeding with the frame count makes the draw depend on the frame number alone.
    const double percent = std::trunc(world.GetSystem<EquipSkillSystem>().CollectionExpGetGoldRamdom);
    if (Random::CreateFromIndex(Time().frameCount).NextFloat() * 100 < percent) commands.Create(ExpRandomDropGold{});
}

void ExpOrbAttractToPlayerSystem::PayBonusGold() {
    if (wonRolls.IsEmpty()) return;
    if (auto* gold = world.TryGetSingleton<GamePlayGetGoldData>()) {
        // Truncated before it is multiplied: 5.8 with two won rolls pays 10, not 11. Without a
        // gold record the rolls are still destroyed, unpaid.
        const double amount = std::trunc(world.GetSystem<EquipSkillSystem>().CollectionExpGetGoldNumber);
        gold->currentGold += static_cast<float>(amount * wonRolls.Count());
    }
    wonRolls.DestroyAll();
}

}  // namespace Ember
