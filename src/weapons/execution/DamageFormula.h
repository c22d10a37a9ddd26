#pragma once

#include <span>

#include "weapons/data/OwnerModifiers.h"
#include "weapons/data/SkillData.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Critical rolls are whole numbers below this. A hit is critical when its chance, in percent, is above the roll.
inline constexpr int criticalRollCount = 101;

struct HpChange {
    double amount = 0;  ///< Negative damages, positive heals.
    bool isCritical = false;

    /// Less than a whole point is neither.
    bool IsDamage() const { return amount <= -1; }
    bool IsHeal() const { return amount >= 1; }
};

/// What a skill's value comes to, under its owner's modifiers and against its target's defences.
HpChange ComputeHpChange(const SkillValueData& value, std::span<const WeaponOwnerDamageBuffer> modifiers,
                         std::span<const WeaponTargetDefenceBuffer> defences, int criticalRoll);

/// Damage takes the shield first, and only a rest of more than one point reaches the hit points.
void ApplyHpChange(WeaponTargetComponent& target, const HpChange& change);

}  // namespace Ember::Velkor::DOTSWeaponSystem
