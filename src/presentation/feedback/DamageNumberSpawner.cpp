/*
 * Turns weapon damage records into numbers that pop up in the world. Each update queues the newest
 * records, shows the oldest queued ones up to a per-frame limit on the normal or the critical
 * display, and leaves the rest for later updates. Until both displays have loaded, nothing is
 * queued or shown. When there is no hero or the setting is off, the queue is emptied.
 */
#include "presentation/feedback/DamageNumberSpawner.h"

#include <algorithm>
#include <bit>
#include <ranges>

#include "battle/hero/HeroStats.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/RunComponents.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/effects/DamageNumber.h"

namespace Ember {

using Velkor::DOTSWeaponSystem::DOTSWeaponDamageRecord;

namespace {

constexpr int elementCount = 7;
/// The number shown is off by up to a tenth, so that a row of equal hits looks alive.
constexpr Range shownShare{0.9f, 1.1f};

/// From 1 for the hit's first element; 0 for a hit on the hero or of no element.
uint8_t ColorIndexOf(const DOTSWeaponDamageRecord& hit, Entity hero) {
    // The lowest set bit decides: a mask of 0b0110 gives element 1 and index 2. An empty mask
    // gives the mask's bit width, which is at least 8 and so counts as no element.
    const int element = std::countr_zero(hit.elementMask);
    return hit.target == hero || element >= elementCount ? 0 : static_cast<uint8_t>(element + 1);
}

Color ColorAt(size_t index) {
    const GameplayManager* manager = GameplayManager::instance.Get();
    // Falls back to white when there is no manager or its list is too short.
    return manager && index < manager->damageTextColors.size() ? manager->damageTextColors[index] : Colors::white;
}

}  // namespace

void DamageNumberSpawner::OnCreate() {
    // QueueHits never lets the queue grow beyond this, so pushing needs no further allocation.
    toSpawns.reserve(maxQueued);
    handle = LoadDisplay("damage_number_default");
    handleCritical = LoadDisplay("damage_number_critical");
}

void DamageNumberSpawner::OnUpdate() {
    DamageNumber* normal = DisplayOf(handle);
    DamageNumber* critical = DisplayOf(handleCritical);
    if (!normal || !critical) return;

    const Entity hero = world.SingletonEntity<PlayerRuntimeData>();
    const auto* settings = world.TryReadSingleton<GamePlaySettingData>();
    if (hero && settings && settings->GameDamageShow) {
        QueueHits(hero);
    } else {
        toSpawns.clear();
    }

    for (const SpawnRecord& record : toSpawns | std::views::take(maxDisplayCountPerFrame)) {
        const float value = static_cast<float>(record.damage) * shownShare.Draw(Random::Global());
        (record.isCri ? critical : normal)->Spawn(record.position, value, ColorAt(record.colorIndex));
    }
    // Removes the entries just shown, or all of them when there were fewer than the limit.
    DropOldest(maxDisplayCountPerFrame);
}

void DamageNumberSpawner::OnDestroy() {
    handle.Release();
    handleCritical.Release();
}

DamageNumberSpawner::DisplayHandle DamageNumberSpawner::LoadDisplay(std::string_view address) {
    DisplayHandle display = Assets::InstantiateAsync(address);
    // Reads the two members instead of the local handle, and passes over a display that has not
    // arrived yet.
    display.OnCompleted(*this, [this] {
        for (DamageNumber* loaded : {DisplayOf(handle), DisplayOf(handleCritical)}) {
            if (loaded) loaded->Owner().DontDestroyOnLoad();
        }
    });
    return display;
}

DamageNumber* DamageNumberSpawner::DisplayOf(const DisplayHandle& display) {
    const SceneObject* object = display.Result() ? display.Result()->Get() : nullptr;
    return object ? object->Get<DamageNumber>() : nullptr;
}

void DamageNumberSpawner::DropOldest(ptrdiff_t count) {
    // The clamp lets callers pass a negative count, which drops nothing, or one larger than the
    // queue.
    toSpawns.erase(toSpawns.begin(), toSpawns.begin() + std::clamp<ptrdiff_t>(count, 0, std::ssize(toSpawns)));
}

void DamageNumberSpawner::QueueHits(Entity hero) {
    // Makes room for a full batch before adding. If the queue held at most 500 and a batch 100, a
    // queue of 450 would lose its oldest 50; one of 300 gives a negative count and loses none.
    DropOldest(std::ssize(toSpawns) - (maxQueued - maxCountPerFrame));

    // Only the last records of an overfull frame are queued. With fewer than the limit this is
    // negative and they all pass.
    const int firstShown = damageRecordQuery.Count() - maxCountPerFrame;
    damageRecordQuery.ForEach([&](Entity, int index, const DOTSWeaponDamageRecord& hit, const Translation& hitPoint) {
        if (index < firstShown) return;
        const auto* target = world.TryRead<LocalToWorld>(hit.target);
        // The number appears at the target's position, or at the recorded hit point when the
        // target has no transform to read.
        const Vec2 place = target ? target->Position() : hitPoint.value;
        toSpawns.push_back({Vec3(place, dmgNumberZAxis), hit.damage, ColorIndexOf(hit, hero), hit.isCritical});
    });
}

}  // namespace Ember
