#pragma once

#include "battle/pickups/Attraction.h"
#include "battle/pickups/PickupComponents.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Ember {

/// Pulls experience orbs to the hero, and adds up those that arrive once a frame.
class ExpOrbAttractToPlayerSystem final : public System {
public:
    using System::System;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void MarkAutoCollecting(Entity hero);
    /// Gives the experience of the orbs that arrived.
    int PullOrbs(const Attraction& attraction);
    void RollBonusGold(CommandWriter commands) const;
    void PayBonusGold();

    PickupChime chime{"PickUp_Exp"};
    Query<ExpOrbComponent> orbs = Select();
    Query<const ExpOrbComponent, Translation> placedOrbs = Select();
    EntityQuery wonRolls = Select().With<ExpRandomDropGold>();
};

}  // namespace Ember
