#pragma once

#include <map>
#include <optional>

#include "battle/enemies/OrbCreateCommands.h"
#include "battle/pickups/PickupComponents.h"
#include "engine/base/FixedString.h"
#include "engine/base/Signal.h"
#include "engine/ecs/System.h"

// A create command that is read in one frame is a pick-up from the start of the next. Commands wait for the hero and
// for their template, and are dropped once the run is over.
//
// Coin orbs and experience orbs are each held to `GameplayManager::maxOrbOnScreen`: new ones are never refused, and old
// ones make room, those out of view first.

namespace Ember {

/// Makes coin orbs and items. Only coins worth 1 are culled; items never are.
class DropOrbGenerateSystem final : public System {
public:
    using System::System;

    /// With the drop's id and the ground below it, in each update in which an item's command is read.
    Signal<int, Vec2> onDropCreated;

    /// Asks for every drop's template, once the design data is there.
    void CheckAndLoadOrbPrefab();

private:
    void OnCreate() override { CheckAndLoadOrbPrefab(); }
    void OnUpdate() override;
    /// Logs why, when it gives the null entity.
    Entity PrefabOf(const std::map<int, FixedString64>& keys, int dropId) const;

    std::optional<std::map<int, FixedString64>> dropOrbPrefabKeys;
    Query<const CoinOrbCreateCommand> coinCommands = Select();
    Query<const DropOrbCreateCommand> itemCommands = Select();
    Query<const CoinOrbComponent> coinsOutOfView = Select().Without<ExpOrbInsideVisibleRangeTag>();
    Query<const CoinOrbComponent> coinsInView = Select().With<ExpOrbInsideVisibleRangeTag>();
};

/// Makes experience orbs. Those on their way to the hero from afar are never culled.
class ExpOrbGenerateSystem final : public System {
public:
    using System::System;

    /// Asks for the orb's template, once there is a battle to name it.
    void CheckAndLoadOrbPrefab();

private:
    void OnCreate() override { CheckAndLoadOrbPrefab(); }
    void OnUpdate() override;

    std::optional<FixedString64> expOrbPrefabKey;
    Query<const ExpOrbCreateCommand> orbCommands = Select();
    Query<const ExpOrbComponent> orbsOutOfView = Select().Without<ExpOrbInsideVisibleRangeTag>();
    Query<const ExpOrbComponent> orbsInView = Select().With<ExpOrbInsideVisibleRangeTag>();
};

}  // namespace Ember
