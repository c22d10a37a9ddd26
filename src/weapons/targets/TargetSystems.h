#pragma once

#include "engine/ecs/System.h"
#include "weapons/targets/DOTSTargetObject.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

class DOTSWeaponTargetDamageCdUpdateSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<WeaponTargetDamageCdComponent> cooldowns = Select();
};

/// Marks the mortal targets that kept their scene object, so that they die through its event.
class DOTSWeaponTargetHybridDeathInitSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    EntityQuery unmarked =
        Select()
            .With<Companion<DOTSTargetObject>, WeaponTargetComponent, WeaponTargetDestructionComponent>()
            .Without<WeaponTargetHybridRootComponent>();
};

/// Ends the targets that died last frame, before this frame's searches.
class DOTSWeaponTargetDeathSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const WeaponTargetDeadMessage> messages = Select();
};

/// Raises `OnDead` on the scene objects of the targets that died last frame.
class DOTSWeaponTargetHybridDeathSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const WeaponTargetHybridDeadMessage> messages = Select();
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
