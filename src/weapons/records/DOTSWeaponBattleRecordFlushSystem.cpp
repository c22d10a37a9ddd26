/*
 * Passes damage records on, then clears away the frame's battle records. Positions and records are
 * parallel lists, refilled for each report, so a receiver must copy what it wants to keep after
 * the call.
 */
#include "weapons/records/DOTSWeaponBattleRecordFlushSystem.h"

namespace Ember::Velkor::DOTSWeaponSystem {

void DOTSWeaponBattleRecordFlushSystem::OnUpdate() {
    if (recordQuery.IsEmpty()) return;
    ReportDamage();
    recordQuery.DestroyAll();
}

void DOTSWeaponBattleRecordFlushSystem::ReportDamage() {
    if (!damageRecordCallback) return;
    positions.clear();
    records.clear();
    damageQuery.ForEach([&](const Translation& position, const DOTSWeaponDamageRecord& record) {
        positions.push_back(position.value);
        records.push_back(record);
    });
    (*damageRecordCallback)(positions, records);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
