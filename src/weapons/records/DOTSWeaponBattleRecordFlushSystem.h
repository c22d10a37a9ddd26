#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "weapons/execution/BattleRecords.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Hands the frame's damage records to the registered receivers, then destroys every record.
/// If a receiver throws, the records stay for one more frame.
class DOTSWeaponBattleRecordFlushSystem final : public System {
public:
    using System::System;

    /// Made for the first receiver; until then no record is copied.
    std::optional<Signal<std::span<const Vec3>, std::span<const DOTSWeaponDamageRecord>>> damageRecordCallback;

private:
    void OnUpdate() override;
    void ReportDamage();

    EntityQuery recordQuery = Select().With<DOTSWeaponBattleRecordTag>();
    Query<const Translation, const DOTSWeaponDamageRecord> damageQuery = Select();
    std::vector<Vec3> positions;
    std::vector<DOTSWeaponDamageRecord> records;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
