/*
 * Runs a converted weapon from frame to frame: one system advances the timers, the other decides
 * the shots. They meet in the weapon's components: a shot sets the cooldown, spends ammunition and
 * lowers accuracy, and the timer system works these back. The shot itself is only recorded as
 * commands, carried out at the end of the simulation, so nothing spawns while the parallel loop
 * runs.
 */
#include "weapons/firing/WeaponFiringSystems.h"

#include "weapons/execution/DOTSWeaponSystemShares.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

using GunPoints = DynamicBuffer<WeaponGunPointComponent>;

/// Keeps to the weapon's limits, also when given NaN.
void ChangeAccuracy(WeaponAccurateComponent& accuracy, const WeaponRuntimeComponent& runtime, float change) {
    // fmin and fmax return the other argument when one is NaN, so a NaN sum ends at the maximum,
    // where std::clamp would let it through. With limits 0.4 and 1, 0.95 + 0.1 gives 1.
    const float capped = std::fmin(accuracy.currentAccurate + change, runtime.maxAccurate);
    accuracy.currentAccurate = std::fmax(capped, runtime.minAccurate);
}

/// The frame that starts a reload does not count towards it.
void AdvanceReload(WeaponMagazineComponent& magazine, const WeaponRuntimeComponent& runtime,
                   const WeaponInputComponent& input, float dt) {
    if (magazine.reloadTimer > 0) {
        magazine.reloadTimer -= dt;
        if (magazine.reloadTimer <= 0) magazine = {.remainAmmo = runtime.maxAmmo, .reloadTimer = 0};
        return;
    }
    const bool ranDry = runtime.autoReload && magazine.remainAmmo <= 0;
    const bool topUp = input.wantToReload && magazine.remainAmmo < runtime.maxAmmo;
    if (ranDry || topUp) magazine.reloadTimer = runtime.reloadTime;
}

// A weapon without a magazine component has endless ammunition. With one, a running reload blocks
// firing even if rounds are left, as in a top-up.
bool IsLoaded(const WeaponMagazineComponent* magazine) {
    return !magazine || (magazine->reloadTimer <= 0 && magazine->remainAmmo > 0);
}

/// The next valid gun point, or null. The turn moves on before it is taken, so the second one fires first.
const WeaponGunPointComponent* ChooseGunPoint(const GunPoints& gunPoints, WeaponMultipleGunPointsComponent* multiple) {
    // At most one full turn, so a weapon whose points are all invalid gives null and does not loop
    // for ever. From index 0 of 3 the tries go 1, 2, 0; without the turn component index 0 is
    // tried.
    for (int tries = 0; tries < gunPoints.Length(); ++tries) {
        if (multiple) multiple->currentLoopIndex = (multiple->currentLoopIndex + 1) % gunPoints.Length();
        const WeaponGunPointComponent& candidate = gunPoints[multiple ? multiple->currentLoopIndex : 0];
        if (candidate.isValid) return &candidate;
    }
    return nullptr;
}

/// How far one round strays. At no accuracy at all, that is up to half of `maxAngle` about each axis.
Quat CreateDistortion(float maxAngle, WeaponAccurateComponent& accuracy) {
    // At accuracy 0.6 and a maximum angle of 0.5 rad the spread is 0.2, so yaw and pitch each stay
    // within 0.1 rad.
    const float spread = 0.5f * (1 - accuracy.currentAccurate);
    const float yaw = spread * accuracy.randomNumber.NextFloat(-maxAngle, maxAngle);
    const float pitch = spread * accuracy.randomNumber.NextFloat(-maxAngle, maxAngle);
    return glm::angleAxis(yaw, Axis::up) * glm::angleAxis(pitch, Axis::right);
}

/// One salvo, of at least one round. Only the first shows the skill's effect.
void HandleGunFire(CommandWriter commands, int shotCount, float maxAngle, WeaponAccurateComponent& accuracy,
                   const SkillData& skill, const WeaponRuntimeComponent& runtime, const Pose& muzzle) {
    // The whole salvo's loss is taken before the first round, so its rounds share one accuracy.
    // From 1 with a loss of 0.05, four rounds all leave at 0.8, unless the minimum is higher.
    ChangeAccuracy(accuracy, runtime, -accuracy.accurateLose * static_cast<float>(shotCount));
    const WeaponFireCommand shot{.owner = runtime.owner,
                                 .overrideTargetQueryTransform = runtime.targetQueryOverrideTransform};
    const auto nextRound = [&] {
        return Pose{muzzle.position, muzzle.rotation * CreateDistortion(maxAngle, accuracy)};
    };
    DOTSWeaponSystemShares::CreateFireAndParticleCommand(commands, skill, nextRound(), shot);
    for (int round = 1; round < shotCount; ++round)
        DOTSWeaponSystemShares::CreateFireCommand(commands, skill, nextRound(), shot);
}

}  // namespace

void DOTSWeaponObjectFiringTimerSystem::OnUpdate() {
    const float dt = Time().deltaTime;
    cooldowns.ParallelForEach([dt](WeaponFiringComponent& firing) {
        if (firing.cdTimer > 0) firing.cdTimer = std::fmax(firing.cdTimer - dt, 0.f);
    });
    accuracies.ParallelForEach([dt](WeaponAccurateComponent& accuracy, const WeaponRuntimeComponent& runtime) {
        ChangeAccuracy(accuracy, runtime, runtime.accurateRecoverSpeed * dt);
    });
    magazines.ParallelForEach([dt](WeaponMagazineComponent& magazine, const WeaponRuntimeComponent& runtime,
                                   const WeaponInputComponent& input) { AdvanceReload(magazine, runtime, input, dt); });
}

void DOTSWeaponObjectFiringSystem::OnUpdate(const WeaponSystemDataCollection& data) {
    const float maxAngle = world.GetSystem<SkillDataContainerSystem>().maxAngle;
    const ParallelWriter commands = world.endSimulation.CreateParallelWriter();
    weapons.ParallelForEach([&](Entity, int index, WeaponFiringComponent& firing, WeaponAccurateComponent& accuracy,
                                WeaponMagazineComponent* magazine, WeaponMultipleGunPointsComponent* multiple,
                                const GunPoints& gunPoints, const WeaponRuntimeComponent& runtime,
                                const WeaponInputComponent& input) {
        if (!input.wantToFire || firing.cdTimer > 0 || !IsLoaded(magazine)) return;
        const WeaponGunPointComponent* chosen = ChooseGunPoint(gunPoints, multiple);
        const std::optional<Pose> muzzle = chosen ? PoseOf(world, chosen->gunPoint) : std::nullopt;
        // Nothing is spent up to here, so a weapon without a usable muzzle keeps its round and
        // stays ready, though its turn may have moved on.
        if (!muzzle) return;

        firing.cdTimer = runtime.cd;
        // One round of ammunition a salvo, whatever its shot count.
        if (magazine) --magazine->remainAmmo;
        commands.At(index).Add<WeaponGunPointFiredTag>(chosen->gunPoint);
        HandleGunFire(commands.At(index), chosen->shotCount, maxAngle, accuracy,
                      data.skillData[runtime.representingSkillID], runtime, *muzzle);
    });
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
