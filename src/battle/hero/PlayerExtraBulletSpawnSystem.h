#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "weapons/execution/WeaponCommands.h"

namespace Ember {

/// Repeats the shots of the skills that earn extra ones, once for each point of the hero's `bulletAmount`.
/// The copies follow within about a second, and travel with the hero until then.
class PlayerExtraBulletSpawnSystem final : public System {
public:
    using System::System;

    /// Marks a copy.
    struct PlayerExtraFireCommandOffset {
        Vec3 offsetPositionToPlayer{0};
    };
    /// Marks a fire command that has had its copies.
    struct PlayerExtraFireCommandExecutedTag {};

private:
    using WeaponFireCommand = Velkor::DOTSWeaponSystem::WeaponFireCommand;

    void OnCreate() override;
    void OnUpdate() override;

    Query<Translation, const PlayerExtraFireCommandOffset> copies = Select().With<WeaponFireCommand>();
    Query<const WeaponFireCommand, const Translation> originals =
        Select().Without<PlayerExtraFireCommandOffset, PlayerExtraFireCommandExecutedTag>();
};

}  // namespace Ember
