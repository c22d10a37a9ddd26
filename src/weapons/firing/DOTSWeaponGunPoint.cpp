/*
 * Plays a gun's muzzle effect with its shots and passes each shot on to the weapon. The effect is
 * created asynchronously and `system` is set only once it has arrived, so earlier shots go without
 * it. `muzzleTracker` is released when the point is destroyed or its effect changes.
 */
#include "weapons/firing/DOTSWeaponGunPoint.h"

#include "engine/render/effects/ParticleSystem.h"

namespace Ember::Velkor::DOTSWeaponSystem {

void DOTSWeaponGunPoint::Load(const DataNode& settings) {
    settings.Read("recoil", recoil);
    settings.Read("multipleShot", multipleShot);
    settings.Read("multipleShotCount", multipleShotCount);
    settings.Read("muzzleAsset", muzzleAsset);
    attachMuzzleEffect = !muzzleAsset.empty();
}

void DOTSWeaponGunPoint::Awake() {
    // `ChangeParticle` may have attached an effect already.
    if (attachMuzzleEffect && !muzzleTracker.IsValid()) AttachMuzzle();
}

void DOTSWeaponGunPoint::OnDestroy() {
    muzzleTracker.Release();
}

void DOTSWeaponGunPoint::PlayOneShot(float power) {
    if (attachMuzzleEffect && system) system->Play();
    if (!weapon) return;
    // Cleared before the callback, so that a value set in there is kept.
    weapon->fireOnce = false;
    weapon->onWeaponFired(power);
}

void DOTSWeaponGunPoint::ChangeParticle(std::string_view newReference) {
    muzzleTracker.Release();
    // It belonged to the effect just released.
    system = nullptr;
    attachMuzzleEffect = !newReference.empty();
    if (!attachMuzzleEffect) return;
    muzzleAsset = newReference;
    AttachMuzzle();
}

void DOTSWeaponGunPoint::AttachMuzzle() {
    const auto adopt = [this](const AddressableExtension::AssetReferenceGameObjectTracker& tracker) {
        if (const SceneObject* effect = tracker.AsGameObject()) system = effect->Get<ParticleSystem>();
    };
    muzzleTracker = AddressableExtension::InstantiateAsyncAndTrack(muzzleAsset, adopt, &Owner());
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
