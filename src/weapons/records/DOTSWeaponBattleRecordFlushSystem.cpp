#include "weapons/records/DOTSWeaponBattleRecordFlushSystem.h"

#include "weapons/DOTSWeaponSystemAccess.h"

namespace Ember::Velkor::DOTSWeaponSystem {

void DOTSWeaponBattleRecordFlushSystem::OnUpdate() {
    if (recordQuery.IsEmpty()) return;
    if (damageRecordCallback) ReportDamage();
    recordQuery.DestroyAll();
}

void DOTSWeaponBattleRecordFlushSystem::ReportDamage() {
    positions.clear();
    records.clear();
    damageQuery.ForEach([&](const Translation& position, const DOTSWeaponDamageRecord& record) {
        positions.push_back(position.value);
        records.push_back(record);
    });
    (*damageRecordCallback)(positions, records);
}

void DOTSWeaponSystemAccess::RegisterBattleDamageRecordCallback(World& world, const Object& subscriber,
                                                                DamageRecordCallback callback) {
    auto* flush = world.FindSystem<DOTSWeaponBattleRecordFlushSystem>();
    if (!flush) return;
    if (!flush->damageRecordCallback) flush->damageRecordCallback.emplace();
    flush->damageRecordCallback->Connect(subscriber, std::move(callback));
}

void DOTSWeaponSystemAccess::UnregisterBattleDamageRecordCallback(World& world, const Object& subscriber) {
    auto* flush = world.FindSystem<DOTSWeaponBattleRecordFlushSystem>();
    if (flush && flush->damageRecordCallback) flush->damageRecordCallback->Disconnect(subscriber);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
