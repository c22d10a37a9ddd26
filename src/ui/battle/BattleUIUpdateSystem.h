#pragma once

#include <cstdint>
#include <vector>

#include "battle/enemies/EnemyComponents.h"
#include "battle/enemies/SpawnerComponents.h"
#include "battle/hero/HeroComponents.h"
#include "battle/pickups/PickupComponents.h"
#include "engine/ecs/System.h"
#include "progression/EquipChests.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Game::UINS {
class BattleUIManager;
}

namespace Ember {

/// The bridge between the world and the battle display. Each frame it draws the run's state, finds the run's end, and
/// applies what the panels have handed back: they never touch the run's components themselves.
class BattleUIUpdateSystem final : public System {
public:
    using System::System;

    /// That of the default world.
    static BattleUIUpdateSystem& Get() { return World::Default()->GetSystem<BattleUIUpdateSystem>(); }

    /// Seconds of safety after a window has held up the run.
    static constexpr float windowImmunity = 1.5f;

    // Handed back. Each is cleared as the next update applies it.

    uint32_t addGold = 0;
    float IgnoreCD = 0;         ///< Seconds in which no enemy hurts.
    float absourbGiftTime = 0;  ///< The same, in which experience also comes from any distance.
    bool needResurrection = false;

    void AddGold(uint32_t gold) { addGold += gold; }
    void SetPlayerIgnoreCD(float seconds) { IgnoreCD = seconds; }
    /// Waits until it is longer than the immunity that the hero has.
    void SetWeaponSkillPlayerIgnoreCd(float seconds);
    void SetAbsourbTime(float seconds) { absourbGiftTime = seconds; }

    /// The equipment pieces won in this run: one entry for each equipment, in the order they first dropped.
    std::vector<Game::UINS::EquipPieces> DropEquip;
    /// Summed over the super bosses.
    double BossMaxHp = 0;
    double bossLocalHp = 0;

private:
    using Display = Game::UINS::BattleUIManager;

    void OnCreate() override;
    void OnUpdate() override;

    void WatchIdleNewcomer();
    void GatherAllOrbs();
    void DrawFigures(Display& display);
    void HandOutEquipment(Display& display);
    int SecondsOnTheClock();
    void UpdateHero(Display& display);
    void ApplyImmunities(PlayerInjuredData& injury, AfricaAbsourbPayComponent& absorb);
    void Revive(PlayerHpComponent& hp, PlayerInjuredData& injury);
    void ShowTips(Display& display);
    void DrawBoss(Display& display);

    float gameTime = 0;       ///< Seconds since the display appeared.
    bool isloadMove = false;  ///< It has been reported that a new player did not move.

    Query<ExpOrbComponent> expOrbs = Select();
    Query<CoinOrbComponent> coinOrbs = Select();
    Query<const Velkor::DOTSWeaponSystem::WeaponTargetComponent> superBosses = Select().With<SuperBossTag>();
    EntityQuery equipmentDrops = Select().With<DropEquipFram>();
};

}  // namespace Ember
