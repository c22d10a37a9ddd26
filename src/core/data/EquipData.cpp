/*
 * Gives a piece's effects or description lines by tier. Both lookups hand their four lists to one
 * helper, which maps tiers 1 to 4 to positions 0 to 3.
 */
#include "core/data/EquipData.h"

#include <array>

namespace Ember::Game {
namespace {

template <class T>
const std::vector<T>& OfTier(int tier, const std::array<const std::vector<T>*, EquipData::tierCount>& tiers) {
    // Static, so that the reference returned for a tier such as 0 or 5 stays valid.
    static const std::vector<T> none;
    return tier >= 1 && tier <= EquipData::tierCount ? *tiers[tier - 1] : none;
}

}  // namespace

const std::vector<EquipData::EffectItem>& EquipData::EffectItems(int tier) const {
    return OfTier<EffectItem>(tier, {&EffectItems1, &EffectItems2, &EffectItems3, &EffectItems4});
}

const std::vector<EquipData::DesItem>& EquipData::DesList(int tier) const {
    return OfTier<DesItem>(tier, {&desList1, &desList2, &desList3, &desList4});
}

}  // namespace Ember::Game
