/*
 * Works out a hit in two separate steps: first the amount, from the owner's and the target's
 * buffers and without changing either, then its effect on shield and hit points. A caller can thus
 * compute while recording and apply at playback.
 */
#include "weapons/execution/DamageFormula.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

constexpr float maxBlockedShare = 0.999f;
constexpr float baseCriticalFactor = 1.5f;

float BlockedShare(const SkillValueData& value, std::span<const WeaponTargetDefenceBuffer> defences) {
    if (defences.empty()) return 0;
    float best = 0;
    for (const WeaponTargetDefenceBuffer& entry : defences) {
        if (entry.elementMask & value.elementMask) best = std::fmax(best, static_cast<float>(entry.defence));
    }
    // Only the strongest matching defence counts, less the break: 0.6 against a break of 0.2
    // blocks 0.3996. Even a full defence lets a thousandth through.
    return std::fmax(std::fmin(best - value.defenceBreak, 1.f), 0.f) * maxBlockedShare;
}

}  // namespace

HpChange ComputeHpChange(const SkillValueData& value, std::span<const WeaponOwnerDamageBuffer> modifiers,
                         std::span<const WeaponTargetDefenceBuffer> defences, int criticalRoll) {
    ValueModifier total;
    float criticalChance = 0;
    float criticalFactor = baseCriticalFactor;
    for (const WeaponOwnerDamageBuffer& entry : modifiers) {
        switch (entry.valueType) {
            using enum WeaponOwnerDamageBuffer::DamageValueType;
            case CriticalChance: criticalChance += entry.valueAdd; break;
            case CriticalMultiply: criticalFactor += entry.valueAdd; break;
            case Damage:
                if (entry.elementMask & value.elementMask) total.Combine(entry);
                break;
        }
    }
    // A chance of 25 is critical on rolls 0 to 24, and a chance of 100 still misses on a roll of
    // 100.
    const bool isCritical = criticalChance > static_cast<float>(criticalRoll);
    const double amount = (value.value + total.valueAdd) * total.valueMultiply + total.valueExtra;
    return {amount * (1 - BlockedShare(value, defences)) * (isCritical ? criticalFactor : 1.f), isCritical};
}

void ApplyHpChange(WeaponTargetComponent& target, const HpChange& change) {
    if (change.IsHeal()) target.currentHP += change.amount;
    if (!change.IsDamage()) return;
    double rest = change.amount;
    if (target.currentShield > 0) {
        // A shield of 30 hit for -50 ends at -20, which goes on as the rest. A shield of 50 hit
        // for -20 keeps 30, and the hit points stay as they are.
        target.currentShield += rest;
        rest = target.currentShield;
    }
    if (rest < -1) target.currentHP += rest;
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
