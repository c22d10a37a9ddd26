#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/Require.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "weapons/effects/IndexPools.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Draws every trail of one kind, so that no object is made for a bullet. Each trail borrows a slot, whose x, y and z
/// are the trail's head in the world; what w says is up to the family.
///
/// A slot is free, then pending, then has its trail started by `Flush`, and is free again after `Release`.
class TrailHost : public Component {
public:
    /// What `Acquire` gives when the host is full.
    static constexpr int noSlot = 0;

    /// The `trailID` of the points that it serves. Unique in its family, and fixed once the host is awake.
    int vfxIndex = 0;

    /// Takes a free slot for a trail that begins here.
    int Acquire(const Vec3& position);
    /// Ends the slot's trail, if it was ever started, and frees it.
    void Release(int slot);
    /// Starts the trail that has waited longest, and only that one.
    virtual void Flush();

    /// By slot. Jobs may write distinct ones.
    virtual std::span<Vec4> Positions() = 0;
    std::span<const int> PendingIndices() const { return pendingIndices; }

    void Load(const DataNode& settings) override;

protected:
    /// `endSignal` is the w that ends a trail.
    explicit TrailHost(float endSignal) : endSignal(endSignal) {}

    virtual IndexBitmap16& Pool() = 0;
    /// `noSlot` when there is none.
    virtual int FindFreeSlot() = 0;
    virtual void StartTrail(int slot) = 0;

private:
    float endSignal;
    std::vector<int> pendingIndices;  ///< Oldest first.
};

/// The hosts of one family that are awake, in the order they woke.
template <class Host>
class TrailRegistry {
public:
    static std::span<Host* const> All() { return hosts; }

    /// Null unless a host with that id is running.
    static Host* Find(int vfxID) {
        const auto host = Locate(vfxID);
        return host != hosts.end() && (*host)->IsRunning() ? *host : nullptr;
    }

private:
    friend Host;

    static auto Locate(int vfxID) { return std::ranges::find(hosts, vfxID, &TrailHost::vfxIndex); }

    static void Add(Host& host) {
        Require(Locate(host.vfxIndex) == hosts.end(), "no two trail hosts of a family share an id");
        hosts.push_back(&host);
    }
    static void Remove(Host& host) { std::erase(hosts, &host); }

    static inline std::vector<Host*> hosts;
};

/// The slot that a trail point holds. It outlives its entity, which is how the end of a bullet is noticed.
/// It names the host itself and not its id, so a slot never goes back to the host of a later battle.
template <class Host>
struct TrailSlot {
    static constexpr bool isCleanup = true;

    Handle<Host> host;
    int index = TrailHost::noSlot;

    /// Null when there is no slot to write.
    Vec4* Head() const { return host && index != TrailHost::noSlot ? &host->Positions()[index] : nullptr; }
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
