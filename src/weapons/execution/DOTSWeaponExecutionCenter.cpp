/*
 * Turns the values of one skill stage into recorded commands against one target. Amounts,
 * cooldowns and positions are read while recording, whereas changes of hit points, the restart of
 * the cooldown and the death check wait for playback. Because of that split, several hits of a
 * frame add up instead of overwriting each other.
 */
#include "weapons/execution/DOTSWeaponExecutionCenter.h"

#include "weapons/execution/DOTSWeaponSystemShares.h"
#include "weapons/execution/DamageFormula.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

using namespace DOTSWeaponSystemShares;

constexpr float damageCooldownSeconds = 0.1f;

/// A cooldown starts at playback, so the hits of one frame never block each other.
bool IsImmune(const EntityManager& entities, const Hit& hit) {
    const auto* cooldown = entities.TryRead<WeaponTargetDamageCdComponent>(hit.target);
    if (!cooldown || cooldown->remainCd <= 0) return false;
    // A collision-only cooldown lets interval and end hits through.
    return !cooldown->isCollisionOnly || hit.fireType == WeaponFireCommand::WeaponFireType::Collide;
}

void ChangeHp(const EntityManager& entities, CommandWriter commands, const Hit& hit, const SkillValueData& value) {
    const HpChange change =
        ComputeHpChange(value, entities.ReadBuffer<WeaponOwnerDamageBuffer>(hit.owner),
                        entities.ReadBuffer<WeaponTargetDefenceBuffer>(hit.target), hit.criticalRoll);
    if (change.IsDamage()) {
        // A blocked hit leaves no record, restarts no cooldown and changes no hit points. Heals
        // never come to this test.
        if (IsImmune(entities, hit)) return;
        CreateDamageRecord(commands, hit.position, change.amount,
                           {.caster = hit.owner,
                            .target = hit.target,
                            .elementMask = value.elementMask,
                            .isCritical = change.isCritical});
        commands.Modify<WeaponTargetDamageCdComponent>(
            hit.target, [](auto& cooldown) { cooldown.remainCd = damageCooldownSeconds; });
    }
    // By now a repeat has left its record and restarted the cooldown; only the hit points are
    // spared.
    if (hit.isRepeat) return;
    // Two hits of -60 on 100 hit points without a shield leave -20, as the second starts from what
    // the first left. `change` is captured by value because the function has returned by playback.
    commands.Modify<WeaponTargetComponent>(hit.target, [change](auto& target) { ApplyHpChange(target, change); });
}

void ReportIfDead(EntityManager& entities, Entity target) {
    const auto* state = entities.TryRead<WeaponTargetComponent>(target);
    if (!state || state->currentHP > 0) return;
    if (entities.Has<WeaponTargetHybridRootComponent>(target)) {
        entities.Create(WeaponTargetHybridDeadMessage{target});
    } else {
        entities.Create(WeaponTargetDeadMessage{target});
    }
}

}  // namespace

void DOTSWeaponExecutionCenter::HandleExecution(const EntityManager& entities, CommandWriter commands, const Hit& hit,
                                                const BlobArray<SkillValueData>& values) {
    // The caller fires the sub-skills itself, so they still go out for a target that is turned
    // away here.
    if (!entities.Has<WeaponTargetComponent>(hit.target)) return;
    for (const SkillValueData& value : values) {
        switch (value.type) {
            using enum SkillValueData::Type;
            case SetValue: ChangeHp(entities, commands, hit, value); break;
            case AddBuff:
                CreateAddBuffCommand(commands, {.caster = hit.owner,
                                                .target = hit.target,
                                                .buffStartPosition = hit.position,
                                                .buffID = static_cast<int>(value.value)});
                break;
            case PlayVFX:
                if (const auto position = PositionOf(entities, hit.target)) {
                    CreateParticlePlayCommand(commands, static_cast<int>(value.value), {*position});
                }
                break;
            case SubSkillOnly:
            case CallBack: break;
        }
    }
    // Queued behind the changes above, so it reads the hit points that they leave. It runs for a
    // stage that only adds buffs, too.
    commands.Run(hit.target, &ReportIfDead);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
