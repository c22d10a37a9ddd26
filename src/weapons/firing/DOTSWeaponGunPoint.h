#pragma once

#include <string>

#include "ecs_support/AssetReferenceGameObjectTracker.h"
#include "weapons/firing/DOTSWeaponObject.h"

namespace Ember {
class ParticleSystem;
}

namespace Ember::Velkor::DOTSWeaponSystem {

/// A muzzle, on a child of the weapon. Shots leave along its forward axis: a rotation of [0, 90, 0] fires to the right.
///
/// In a template: `recoil`, `multipleShot`, `multipleShotCount` and `muzzleAsset`.
class DOTSWeaponGunPoint final : public Component {
public:
    Handle<DOTSWeaponObject> weapon;
    float recoil = 0;
    bool multipleShot = false;  ///< Each shot is a salvo of `multipleShotCount` rounds.
    int multipleShotCount = 1;
    bool attachMuzzleEffect = false;
    std::string muzzleAsset;  ///< The address of the muzzle effect's object template.

    int ShotCount() const { return multipleShot ? multipleShotCount : 1; }

    /// Flashes the muzzle and tells the weapon of its shot.
    void PlayOneShot(float power);
    /// An empty address takes the muzzle effect away.
    void ChangeParticle(std::string_view newReference);

    void Load(const DataNode& settings) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void AttachMuzzle();

    AddressableExtension::AssetReferenceGameObjectTracker muzzleTracker;
    Handle<ParticleSystem> system;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
