/*
 * Formats owner modifiers as text, with one helper for the four parts that they share.
 */
#include "weapons/data/OwnerModifiers.h"

#include <fmt/core.h>

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

std::string Describe(const ValueModifier& parts) {
    return fmt::format("Add = {}, Extra {}, Multiply = {}, Increase = {}", parts.valueAdd, parts.valueExtra,
                       parts.valueMultiply, parts.valueIncrease);
}

}  // namespace

std::string WeaponOwnerDamageBuffer::ToString() const {
    // The value type isn't written, so damage and critical entries with equal numbers read alike.
    return fmt::format("ElementMask = {}, {}", elementMask, Describe(*this));
}

std::string WeaponOwnerCdBuffer::ToString() const {
    return Describe(*this);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
