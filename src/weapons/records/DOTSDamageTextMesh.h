#pragma once

#include <cstdint>

#include "engine/ecs/Conversion.h"

namespace Ember::Velkor::DOTSWeaponSystem {

struct DOTSWeaponBattleRecordTextAnimation {
    Vec3 offset{0};
    float duration = 0;
};

struct DOTSWeaponBattleRecordTextAnimationStartPosition {
    Vec3 startPos{0};
};

/// On a text while it runs. A disabled text without one is free.
struct DOTSWeaponBattleRecordTextAliveComponent {
    uint8_t colorID = 0;
    float value = 0;
    float timer = 0;  ///< Seconds run.
    float alpha = 0;
};

/// Names a colour for the hits of one layer on another.
struct DOTSWeaponBattleTextRule {
    uint32_t attackerLayer = 0;
    uint32_t receiverLayer = 0;
    uint8_t colorID = 0;
};

/// One of the pool of texts that show damage records. Its object also has a `WorldLabel` and is a hybrid root.
class DOTSDamageTextMesh final : public Component, public IConvertToEntity {
public:
    float duration = 0;  ///< Seconds that one record shows.
    Vec3 offset{0};      ///< From the record's position, at the start and at the end.

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
