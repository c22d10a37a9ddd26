#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/ecs/Transforms.h"
#include "engine/ui/WorldLabel.h"
#include "weapons/execution/BattleRecords.h"
#include "weapons/records/DOTSDamageTextMesh.h"

// A record takes a text in frame N. The text shows in frame N+1 and moves from frame N+2.

namespace Ember::Velkor::DOTSWeaponSystem {

/// Gives a free text to each of the frame's damage records, for as long as there are any.
class DOTSWeaponBattleRecordTextSystem final : public System {
public:
    using System::System;

    /// Colour by attacker's and receiver's layer. Kept for the game to read: the texts do not go by it.
    std::map<std::pair<uint32_t, uint32_t>, uint8_t> colorRules;
    /// Shows random numbers in place of the records' own.
    bool demoUsage = false;

private:
    void OnUpdate() override;

    EntityQuery notPlayingTextQuery = Select()
                                          .With<DOTSWeaponBattleRecordTextAnimation, Disabled>()
                                          .Without<DOTSWeaponBattleRecordTextAliveComponent>();
    Query<const DOTSWeaponDamageRecord, const Translation> commandQuery = Select();
};

/// Makes running texts hop and swell, facing the camera, and ends them.
class DOTSWeaponBattleRecordTimerSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<DOTSWeaponBattleRecordTextAliveComponent, Translation, Rotation, NonUniformScale,
          const DOTSWeaponBattleRecordTextAnimation, const DOTSWeaponBattleRecordTextAnimationStartPosition>
        running = Select();
};

/// Carries the texts' state over to their scene objects, and switches those on and off.
class DOTSWeaponBattleRecordTextHybridSystem final : public System {
public:
    using System::System;

    /// For normal hits, then for critical ones. A missing colour is white.
    std::vector<Color> colorArray;

private:
    void OnUpdate() override;
    void Show(WorldLabel& label, const DOTSWeaponBattleRecordTextAliveComponent& text) const;

    QueryFilter Texts() const { return Select().With<DOTSWeaponBattleRecordTextAnimation>(); }

    Query<const Companion<SceneObject>, const Translation, const Rotation, const NonUniformScale> moved =
        Texts().Including<Disabled>().Changed<Translation, Rotation>();
    Query<const Companion<WorldLabel>, const DOTSWeaponBattleRecordTextAliveComponent*> shown = Texts();
    Query<const Companion<WorldLabel>, const DOTSWeaponBattleRecordTextAliveComponent> starting =
        Texts().With<Disabled>();
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
