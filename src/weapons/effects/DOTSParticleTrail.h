#pragma once

#include <optional>

#include "engine/render/effects/ParticleSystem.h"
#include "weapons/effects/TrailHost.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// A host whose trails are those of a particle system. One particle follows each slot, and is kept young for as long
/// as the slot is held. A slot's w is 0 until its trail ends.
///
/// In a template: `vfxIndex` and `capacity`, on an object with a `ParticleSystem`.
class DOTSParticleTrail final : public TrailHost {
public:
    using Registry = TrailRegistry<DOTSParticleTrail>;

    DOTSParticleTrail();

    // Read as it wakes
    Handle<ParticleSystem> trailVFX;  ///< Without one, that of its own object.
    int capacity = 64;                ///< Slots, of which the first is reserved.

    std::span<Vec4> Positions() override { return positionList; }
    void Load(const DataNode& settings) override;

private:
    void Awake() override;
    void OnDestroy() override;

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the pool is made on waking, before the host is registered
    IndexBitmap16& Pool() override { return *pool; }
    int FindFreeSlot() override;
    void StartTrail(int slot) override;
    void Steer(ParticleSystem::Particle& particle) const;

    std::optional<IndexQueue16> pool;
    std::vector<Vec4> positionList;
    /// How many trails each slot has started. A particle carries the number as its seed, which tells leftovers apart.
    std::vector<uint32_t> flushIndices;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
