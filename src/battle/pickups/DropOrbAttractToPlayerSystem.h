#pragma once

#include "battle/enemies/EnemyComponents.h"
#include "battle/pickups/Attraction.h"
#include "battle/pickups/PickupComponents.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Ember {

namespace Game {
struct DropDataBlob;
}

/// Pulls coins and items to the hero. Coins are added up once a frame; each item takes effect at the end of the
/// simulation, on the values current then, so that all of a frame's items count.
class DropOrbAttractToPlayerSystem final : public System {
public:
    using System::System;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void MagnetiseCoins();
    /// Gives the worth of the coins that arrived.
    int PullCoins(const Attraction& attraction);
    void GainCoins(CommandWriter commands, Entity hero, int coinAdded);
    void PullItems(CommandWriter commands, Entity hero, const Attraction& attraction);
    void ApplyItem(CommandWriter commands, Entity hero, const Game::DropDataBlob& item);

    PickupChime coinChime{"PickUp1"};
    SoundKey collectAllSound{"Buff_Pick"};
    Query<CoinOrbComponent> coins = Select();
    Query<const CoinOrbComponent, const TimeWaitComponent, Translation> placedCoins = Select();
    Query<const DropOrbComponent, const TimeWaitComponent, Translation> items = Select();
    EntityQuery magnetRequests = Select().With<CoinMagnet>();
    EntityQuery superBosses = Select().With<SuperBossTag>();
};

}  // namespace Ember
