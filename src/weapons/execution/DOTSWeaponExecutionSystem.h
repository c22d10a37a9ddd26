#pragma once

#include "weapons/data/SkillDataContainer.h"
#include "weapons/execution/WeaponCommands.h"
#include "weapons/targets/TargetSearch.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Runs fire commands. One whose skill has a bullet, unless a bullet sent it, fires a bullet at each of its targets;
/// any other hits them, and fires the stage's sub-skills once for each.
///
/// Hits land at the end of this simulation, and bullets appear at the start of the next frame.
class DOTSWeaponExecutionSystem final : public System {
public:
    using System::System;

    /// Only so many commands, ready or not, get a turn each frame. That few are not worth waking a worker for.
    static constexpr int maxCommandsPerFrame = 30;

    const ISpatialHashmapProvider* provider = nullptr;

private:
    /// A command having its turn.
    struct Turn {
        const WeaponSystemDataCollection& data;
        const WeaponFireCommand& command;
        const SkillData& skill;
        Pose pose;
        uint32_t sortKey;      ///< Its index among this frame's commands.
        uint32_t randomIndex;  ///< Seeds its draws.
        CommandWriter commands;
        CommandWriter bulletCommands;
    };

    void OnUpdate() override;
    /// False while the command has to wait for its bullet's template.
    bool Execute(const Turn& turn);
    void FindTargets(const Turn& turn);
    void HitTargets(const Turn& turn) const;

    Query<WeaponFireCommand, const Translation, const Rotation> fireCommands = Select();
    TargetSearch search;
    std::vector<Entity> targets;  ///< Of the command having its turn.
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
