/*
 * Manages the slots of trails for the concrete hosts: `Acquire` occupies a slot and queues it,
 * each `Flush` starts one queued trail, and `Release` signals the end.
 */
#include "weapons/effects/TrailHost.h"

#include "engine/assets/DataNode.h"

namespace Ember::Velkor::DOTSWeaponSystem {

int TrailHost::Acquire(const Vec3& position) {
    const int slot = FindFreeSlot();
    if (slot == noSlot) return noSlot;
    Pool().OccupyIndex(slot);
    Positions()[slot] = Vec4(position, 0);
    pendingIndices.push_back(slot);
    return slot;
}

void TrailHost::Release(int slot) {
    if (slot == noSlot) return;
    Positions()[slot].w = endSignal;
    // A trail released before its start must leave the queue, or `Flush` would start it in a slot
    // that is free or already belongs to another.
    std::erase(pendingIndices, slot);
    Pool().ReturnIndex(slot);
}

void TrailHost::Flush() {
    if (pendingIndices.empty()) return;
    const int slot = pendingIndices.front();
    pendingIndices.erase(pendingIndices.begin());
    StartTrail(slot);
}

void TrailHost::Load(const DataNode& settings) {
    settings.Read("vfxIndex", vfxIndex);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
