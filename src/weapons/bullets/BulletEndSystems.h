#pragma once

#include "engine/ecs/Transforms.h"
#include "weapons/bullets/BulletComponents.h"
#include "weapons/data/SkillDataContainer.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Ends bullets whose life has run out, and fires their end and interval stages at their own targets.
class DOTSWeaponBulletTimerSystem final : public SkillDataSystem {
public:
    using SkillDataSystem::SkillDataSystem;

private:
    void OnUpdate(const WeaponSystemDataCollection& data) override;
    void HandleBulletLifeTime(const WeaponSystemDataCollection& data, float dt);
    void HandleBulletInterval(const WeaponSystemDataCollection& data, float dt);

    Query<BulletLifeTimeComponent, const BulletRuntimeComponent, const Translation, const Rotation> lives = Select();
    Query<BulletIntervalExecutionComponent, const BulletRuntimeComponent, const Translation, const Rotation> intervals =
        Select();
};

/// Removes moving bullets that have left the world, without an end stage.
class DOTSWeaponBulletDeadZoneSystem final : public System {
public:
    using System::System;

    static constexpr float worldRadius = 5000;

private:
    void OnUpdate() override;

    Query<const Translation> movers = Select().With<BulletBasicMoveComponent>();
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
