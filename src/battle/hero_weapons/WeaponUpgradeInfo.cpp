/*
 * Builds four modifier buffers on a weapon's entity at its conversion, then refreshes the hero's
 * share of them at each update. Entries are found by position alone, so the code that builds a
 * buffer and the code that fills it must agree on the order. The growth entry belongs to the
 * weapon's level: ResetParameters writes it, and the update passes over it.
 */
#include "battle/hero_weapons/WeaponUpgradeInfo.h"

#include "battle/hero/HeroComponents.h"
#include "battle/hero_weapons/WeaponMarkers.h"
#include "core/data/ItemData.h"

namespace Ember {
namespace {

using namespace Velkor::DOTSWeaponSystem;

// Positions in the bullet buffer, which Convert must fill in this order.
constexpr int speedEntry = 0;
constexpr int lifeTimeEntry = 1;

DynamicBuffer<WeaponOwnerDamageBuffer> NeutralDamageModifiers() {
    using enum WeaponOwnerDamageBuffer::DamageValueType;
    constexpr uint32_t everyElement = ~0u;

    DynamicBuffer<WeaponOwnerDamageBuffer> entries{{everyElement, Damage}, {everyElement, Damage}};
    // Each element's mask is the first one shifted by its index: from 1 come 1, 2, 4 and so on.
    // The flags of a group must therefore be neighbouring bits, in the order of
    // ElementStats::damages.
    const auto addForEachElement = [&entries](uint32_t firstBit, WeaponOwnerDamageBuffer::DamageValueType type) {
        for (size_t element = 0; element < std::size(ElementStats::damages); ++element)
            entries.Add({firstBit << element, type});
    };
    addForEachElement(Game::SkillData::Physical, Damage);
    // The update fills the criticals by position, so ElementStats::criticals has to follow the
    // order from here on: the general chance and multiplier, then the chances by element, then the
    // multipliers by element.
    entries.Add({0, CriticalChance});
    entries.Add({0, CriticalMultiply});
    addForEachElement(Game::SkillData::PhysicalCrite, CriticalChance);
    addForEachElement(Game::SkillData::PhysicalCriteDamage, CriticalMultiply);
    return entries;
}

void Copy(const BuffValue& stat, ValueModifier& entry) {
    entry = {
        .valueAdd = stat.add, .valueIncrease = stat.increase, .valueMultiply = stat.multiply, .valueExtra = stat.extra};
}

}  // namespace

void WeaponUpgradeInfo::ResetParameters(const BuffValue& growInfo, ValueModifier& entry, int newLevel) {
    // For level 3 there are 2 gains: an add of 10 becomes -20, an increase of 1.1 becomes 1.21, a
    // multiply of 1.2 becomes 1.4 and an extra of 5 becomes -10. Level 1 or lower has no gains,
    // which leaves both factors at 1 and the sums at 0.
    const auto gains = static_cast<float>(std::max(newLevel - 1, 0));
    // Damage is negative, so more of it is less.
    entry = {.valueAdd = -growInfo.add * gains,
             .valueIncrease = std::pow(growInfo.increase, gains),
             .valueMultiply = (growInfo.multiply - 1) * gains + 1,
             .valueExtra = -growInfo.extra * gains};
}

void WeaponUpgradeInfo::Convert(Entity entity, World& world, Conversion&) {
    auto damage = NeutralDamageModifiers();
    // A startLevel left at 0 counts as the first level and gives a neutral entry.
    ResetParameters(std::exchange(startBuff, {}), damage[growthEntry], std::exchange(startLevel, 0));
    world.Add(entity, std::move(damage));

    // An aligned weapon's buffer reaches to the reload entry, which the update below does not
    // fill.
    const int lastCooldownEntry =
        Owner().Get<WeaponAlignWithPlayer>() ? WeaponOwnerCdBuffer::reloadEntry : WeaponOwnerCdBuffer::cooldownEntry;
    world.AddBuffer<WeaponOwnerCdBuffer>(entity).Resize(lastCooldownEntry + 1);

    using enum WeaponOwnerBulletBuffer::BulletValueType;
    world.AddBuffer<WeaponOwnerBulletBuffer>(entity) = {WeaponOwnerBulletBuffer(Speed),
                                                        WeaponOwnerBulletBuffer(LifeTime)};
    world.AddBuffer<WeaponOwnerTargetingBuffer>(entity) = {
        WeaponOwnerTargetingBuffer(WeaponOwnerTargetingBuffer::TargetingValueType::Range)};
}

void WeaponBaseParameterSyncSystem::OnCreate() {
    RequireSingletonForUpdate<PlayerComponent>();
}

void WeaponBaseParameterSyncSystem::OnUpdate() {
    const auto& stats = world.Read<PlayerRuntimeData>(world.SingletonEntity<PlayerComponent>());

    // The stats are only read, and each call writes to its own buffer, so the calls can run in
    // parallel.
    damages.ParallelForEach([&](DynamicBuffer<WeaponOwnerDamageBuffer>& entries) {
        if (entries.Length() < WeaponUpgradeInfo::damageEntries) return;
        Copy(stats.damage, entries[WeaponUpgradeInfo::powerEntry]);
        // Starting here skips the growth entry. The index then runs on from the damages into the
        // criticals without a gap, as the header's layout has it.
        int index = WeaponUpgradeInfo::firstElementEntry;
        for (const auto element : ElementStats::damages) Copy(stats.*element, entries[index++]);
        // A critical stat is a single number, so the entry's other fields keep what they were
        // built with.
        for (const auto critical : ElementStats::criticals) entries[index++].valueAdd = stats.*critical;
    });
    cooldowns.ParallelForEach([&](DynamicBuffer<WeaponOwnerCdBuffer>& entries) {
        if (!entries.IsEmpty()) Copy(stats.weaponCooling, entries[WeaponOwnerCdBuffer::cooldownEntry]);
    });
    bullets.ParallelForEach([&](DynamicBuffer<WeaponOwnerBulletBuffer>& entries) {
        if (entries.Length() <= lifeTimeEntry) return;
        Copy(stats.bulletSpeed, entries[speedEntry]);
        Copy(stats.bulletDuration, entries[lifeTimeEntry]);
    });
    ranges.ParallelForEach([&](DynamicBuffer<WeaponOwnerTargetingBuffer>& entries) {
        if (!entries.IsEmpty()) Copy(stats.targetRange, entries[0]);
    });
}

}  // namespace Ember
