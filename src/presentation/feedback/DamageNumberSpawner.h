#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "weapons/execution/BattleRecords.h"

namespace Ember {

class DamageNumber;
class SceneObject;

/// Floats a number over some of the frame's hits, a few at a time, so that a crowd stays readable.
class DamageNumberSpawner final : public System {
public:
    using System::System;

    static constexpr int maxCountPerFrame = 12;
    static constexpr int maxDisplayCountPerFrame = 3;
    static constexpr int maxQueued = 150;
    static constexpr float dmgNumberZAxis = -25;

    struct SpawnRecord {
        Vec3 position;
        uint32_t damage;
        uint8_t colorIndex;  ///< Into `GameplayManager::damageTextColors`.
        bool isCri;
    };

    /// The numbers still to show, oldest first.
    const std::vector<SpawnRecord>& Waiting() const { return toSpawns; }

private:
    using DisplayHandle = AssetHandle<const Handle<SceneObject>>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    DisplayHandle LoadDisplay(std::string_view address);
    /// Null until it has loaded.
    static DamageNumber* DisplayOf(const DisplayHandle& display);
    void QueueHits(Entity hero);
    void DropOldest(ptrdiff_t count);

    DisplayHandle handle;
    DisplayHandle handleCritical;
    std::vector<SpawnRecord> toSpawns;
    Query<const Velkor::DOTSWeaponSystem::DOTSWeaponDamageRecord, const Translation> damageRecordQuery = Select();
};

}  // namespace Ember
