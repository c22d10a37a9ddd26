#include "weapons/hybrid/WeaponHybridSystems.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

/// A cut timer stops just short of 0, so that it is the firing timer that sees it run out and refills the magazine.
constexpr float almostElapsed = 0.0001f;

void Shorten(float& timer, float seconds) {
    timer = std::max(timer - seconds, almostElapsed);
}

}  // namespace

void DOTSWeaponObjectHybridControllerSystem::OnUpdate() {
    inputs.ForEach([](const Companion<DOTSWeaponObject>& weapon, WeaponInputComponent& input) {
        if (weapon) input = {.wantToFire = weapon->fire || weapon->fireOnce, .wantToReload = weapon->reload};
    });
    timers.ForEach([](const Companion<DOTSWeaponObject>& weapon, WeaponFiringComponent& firing,
                      WeaponMagazineComponent* magazine) {
        if (!weapon || weapon->reduceCd <= 0) return;
        const float cut = std::exchange(weapon->reduceCd, 0.f);
        Shorten(firing.cdTimer, cut);
        if (magazine) Shorten(magazine->reloadTimer, cut);
    });
}

void DOTSWeaponObjectDataSyncLowFrequencyBackSystem::OnUpdate() {
    changed.ForEach([](const Companion<DOTSWeaponObject>& weapon, const WeaponRuntimeComponent& runtime) {
        if (!weapon) return;
        weapon->maxBullet = runtime.maxAmmo;
        weapon->fireCD = runtime.cd;
        weapon->reloadTime = runtime.reloadTime;
    });
}

void DOTSWeaponObjectDataSyncHighFrequencyBackSystem::OnUpdate() {
    weapons.ForEach([](const Companion<DOTSWeaponObject>& weapon, const WeaponMultipleGunPointsComponent* gunPoints,
                       const WeaponAccurateComponent* accuracy, const WeaponFiringComponent* firing) {
        if (!weapon) return;
        if (gunPoints) weapon->gunPointIndex = gunPoints->currentLoopIndex;
        if (accuracy) weapon->currentAccurate = accuracy->currentAccurate;
        if (firing) weapon->remainFireCD = firing->cdTimer;
    });
    // By value, since a listener may change the world.
    magazines.ForEachStructural([](Handle<DOTSWeaponObject> weapon, WeaponMagazineComponent magazine) {
        const bool reloading = magazine.reloadTimer > 0;
        if (weapon && reloading && !weapon->isReloading) weapon->onWeaponReloaded();
        if (!weapon) return;
        weapon->isReloading = reloading;
        weapon->remainReloadTime = magazine.reloadTimer;
        weapon->remainBullet = magazine.remainAmmo;
    });
}

void DOTSWeaponObjectMuzzleEffectPlayerSystem::OnUpdate() {
    fired.ForEachStructural([&](Entity entity, Handle<DOTSWeaponGunPoint> gunPoint) {
        // The tag goes first, so that a listener that throws cannot have one shot announced twice.
        world.Remove<WeaponGunPointFiredTag>(entity);
        if (gunPoint) gunPoint->PlayOneShot(gunPoint->recoil);
    });
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
