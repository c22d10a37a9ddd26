#pragma once

#include "battle/bridge/SpriteComponents.h"
#include "battle/hero/HeroComponents.h"
#include "battle/pickups/PickupComponents.h"
#include "engine/base/Signal.h"
#include "engine/ecs/System.h"

namespace Ember {

/// Keeps `ExpOrbInsideVisibleRangeTag` in step with the renderer's culling of the frame before.
class ExpOrbVisibilitySystem final : public System {
public:
    using System::System;

private:
    using Visibility = DOTSSimpleRendering::DOTSSimpleRenderVisibleData;

    void OnUpdate() override;

    Query<const Visibility> untagged = Select().With<OrbTag>().Without<ExpOrbInsideVisibleRangeTag>();
    Query<const Visibility> tagged = Select().With<OrbTag, ExpOrbInsideVisibleRangeTag>();
};

/// Runs down the pick-ups' waits and the hero's absorb time, also while the run is paused.
class TimeWaitSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<TimeWaitComponent> waits = Select();
    Query<AfricaAbsourbPayComponent> absorbers = Select();
};

/// Announces the items that were collected in this frame.
class DropOrbDestructionSystem final : public System {
public:
    using System::System;

    /// With the drop's id and its `DropCollectedCommand::realPosition`.
    Signal<int, Vec2> onDropCollected;

private:
    void OnUpdate() override;

    Query<const DropCollectedCommand> collected = Select();
};

}  // namespace Ember
