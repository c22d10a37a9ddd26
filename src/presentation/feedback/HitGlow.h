#pragma once

#include "engine/ecs/Conversion.h"
#include "engine/ecs/Transforms.h"
#include "weapons/execution/BattleRecords.h"

namespace Ember {

/// Makes its object's entity flash white when it is hit.
class HitGlow final : public Component, public IConvertToEntity {
public:
    static constexpr float HitGlowTime = 0.1f;  ///< Seconds.

    struct HitGlowComponent {};

    struct HitGlowPropertyComponent {
        float hitLight = 0;  ///< From 1 at a hit down to 0.
    };

    /// There only while a glow runs.
    struct HitGlowRunningComponent {
        float randomDelay = 0;  ///< Seconds until it starts.
        float passedTime = 0;
    };

    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Starts a glow on whatever was hit this frame. One that is running is not restarted, so steady hits pulse.
class HitGlowHandleSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Velkor::DOTSWeaponSystem::DOTSWeaponDamageRecord> hits = Select().With<Translation>();
};

/// Fades each running glow to nothing and retires it.
class HitGlowUpdateSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<HitGlow::HitGlowPropertyComponent, HitGlow::HitGlowRunningComponent> glows = Select();
};

}  // namespace Ember
