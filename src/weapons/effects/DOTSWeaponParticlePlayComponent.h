#pragma once

namespace Ember::Velkor::DOTSWeaponSystem {

/// With a `Translation` and a `Rotation`, asks for one play of an effect there.
struct DOTSWeaponParticlePlayComponent {
    int particleID = 0;             ///< An index into the blob's `vfxData`.
    float maxTolerateDelay = 0.2f;  ///< Seconds that it may still wait for its effect before it is dropped.
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
