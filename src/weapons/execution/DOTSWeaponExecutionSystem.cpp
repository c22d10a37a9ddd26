/*
 * Gives each fire command its turn: counts down its delay, finds its targets, then either launches
 * bullets or applies the skill's stage. `targets` is shared by these steps and refilled for each
 * command, so `FindTargets` has to run before anything reads it. An executed command is destroyed,
 * while one that waits for its bullet's template stays for a later frame. New commands and bullets
 * are only recorded, so they never join the loop that made them.
 */
#include "weapons/execution/DOTSWeaponExecutionSystem.h"

#include "ecs_support/DOTSPrefabAccess.h"
#include "engine/math/Random.h"
#include "weapons/bullets/BulletFactory.h"
#include "weapons/execution/DOTSWeaponExecutionCenter.h"
#include "weapons/execution/DOTSWeaponSystemShares.h"
#include "weapons/execution/DamageFormula.h"

namespace Ember::Velkor::DOTSWeaponSystem {

using namespace AddressableExtension;

namespace {

struct Stage {
    // Both refer into the skill's data, so a stage must not outlive it.
    const BlobArray<SkillValueData>& values;
    const BlobArray<int32_t>& subSkills;
};

Stage StageOf(const SkillData& skill, WeaponFireCommand::WeaponFireType fireType) {
    switch (fireType) {
        using enum WeaponFireCommand::WeaponFireType;
        case Collide: return {skill.valuesWhenCollide, skill.subSkillsWhenCollide};
        case Interval: return {skill.valuesWhenInterval, skill.subSkillsWhenInterval};
        default: return {skill.valuesWhenEnd, skill.subSkillsWhenEnd};
    }
}

}  // namespace

void DOTSWeaponExecutionSystem::OnUpdate() {
    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    const auto& data = world.GetSystem<SkillDataContainerSystem>().skillData;
    if (!data) {
        // Without skill data the commands are dropped, not kept for later.
        for (const Entity entity : fireCommands.Entities()) commands.Destroy(entity);
        return;
    }

    const FrameTime& time = Time();
    const CommandWriter bulletCommands = world.beginInitialization.CreateCommandBuffer();
    fireCommands.ForEach([&](Entity entity, int index, WeaponFireCommand& command, const Translation& position,
                             const Rotation& rotation) {
        command.delayTimer -= time.deltaTime;
        // The delay has been counted down by now even for a command past the limit, so such a
        // command waits for a place but its delay still runs. A delay of 0.5 at 0.2 seconds a
        // frame runs out in the third frame.
        if (index >= maxCommandsPerFrame || command.delayTimer > 0) return;
        // Index 3 in frame 100 gives a `randomIndex` of 103, so the commands of one frame have
        // different seeds.
        const Turn turn{
            .data = *data,
            .command = command,
            .skill = data->skillData[command.skillID],
            .pose = {position.value, rotation.value},
            .sortKey = static_cast<uint32_t>(index),
            .randomIndex = static_cast<uint32_t>(time.frameCount) + index,
            .commands = commands,
            .bulletCommands = bulletCommands,
        };
        if (Execute(turn)) commands.Destroy(entity);
    });
}

bool DOTSWeaponExecutionSystem::Execute(const Turn& turn) {
    if (turn.command.calledByBullet || turn.skill.bulletID == 0) {
        FindTargets(turn);
        HitTargets(turn);
        return true;
    }

    const FixedString64& address = turn.data.bulletData[turn.skill.bulletID].assetPath;
    const Entity bulletTemplate = DOTSPrefabAccess::GetDOTSPrefabMapping(world).Find(address);
    if (!bulletTemplate) {
        // This comes before the search, so that the targets are those of the frame that fires. The
        // request is repeated on each turn until the template is found.
        DOTSPrefabAccess::LoadDOTSPrefab(turn.commands, address);
        return false;
    }
    FindTargets(turn);
    for (const Entity target : targets) {
        DOTSWeaponSystemShares::InstantiateBullet(world, turn.bulletCommands, turn.sortKey, bulletTemplate, turn.skill,
                                                  turn.pose, turn.command.owner, target);
    }
    return true;
}

void DOTSWeaponExecutionSystem::FindTargets(const Turn& turn) {
    const SkillTargetingData& targeting = turn.skill.targetingData;
    targets.clear();
    if (targeting.max == 0) return;

    if (turn.command.calledByBullet) {
        targets.push_back(turn.command.target);
    } else if (provider) {
        const Pose origin = PoseOf(world, turn.command.overrideTargetQueryTransform).value_or(turn.pose);
        search.SearchTargets(world, TargetGrid(*provider), {targeting, origin, turn.command.owner, turn.randomIndex},
                             targets);
    }
    // Fills up with default entities: with a `min` of 3 and one target found, two of them follow
    // it, and a bullet skill still fires three bullets.
    if (targets.size() < targeting.min) targets.resize(targeting.min);
}

void DOTSWeaponExecutionSystem::HitTargets(const Turn& turn) const {
    const WeaponFireCommand& command = turn.command;
    const Stage stage = StageOf(turn.skill, command.fireType);
    if (stage.values.empty() && stage.subSkills.empty()) return;

    // Drawn once, so all targets of the command share the roll.
    const int criticalRoll = Random::CreateFromIndex(turn.randomIndex).NextInt(criticalRollCount);
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        // Only entries before this one are searched: in the list A, B, A the third is a repeat.
        const bool isRepeat = std::find(targets.begin(), target, *target) != target;
        const Hit hit{command.fireType, command.owner, *target, turn.pose.position, criticalRoll, isRepeat};
        DOTSWeaponExecutionCenter::HandleExecution(world, turn.commands, hit, stage.values);
        for (const int subSkill : stage.subSkills) {
            // `calledByBullet` stays false, so the sub-skill does its own search instead of taking
            // this target.
            DOTSWeaponSystemShares::CreateFireAndParticleCommand(
                turn.commands, turn.data.skillData[subSkill], turn.pose, {.owner = command.owner, .target = *target});
        }
    }
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
