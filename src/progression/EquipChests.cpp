/*
 * Rolls equipment chests and piece drops against the player's save. Opening a held chest lowers
 * its count, rolls its draws and credits the pieces, whereas a bare roll or a drop only returns
 * its result and leaves the crediting to the caller. Levels are looked up by the equipment's own
 * id, but pieces and drop permissions by the id of its `PriceData`; mixing the two would touch the
 * wrong entries.
 */
#include "progression/EquipChests.h"

#include "core/data/GameDataSystem.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "progression/WeightedPick.h"

namespace Ember::Game::UINS::UIHelper {
namespace {

using SaveNS::PlayerData;

// Equipment without an entry is not at its last level, so a drop may still yield pieces for it.
bool IsAtLastLevel(const EquipData& equip) {
    const auto& levels = PlayerData().unLockEquip;
    return levels.contains(equip.ID()) && levels.at(equip.ID()) >= equip.piecesNumber.size();
}

RecordList<EquipData> ChestCandidates() {
    const auto& wearable = GameData().GetEquipDatasNoFrame();
    RecordList<EquipData> raisable;
    for (const auto& [id, level] : PlayerData().unLockEquip) {
        const EquipData* equip = wearable.Find(id);
        if (equip && !IsAtLastLevel(*equip)) raisable.push_back(equip);
    }
    return raisable.empty() ? wearable.Values() : raisable;
}

}  // namespace

RolledChest OpenEquipChes(int rewardNumber, Random& random) {
    const auto candidates = ChestCandidates();
    RolledChest chest;
    for (int draw = 0; draw < rewardNumber && !candidates.empty(); ++draw) {
        // The drawn tier indexes both tables: tier 2 gives 6 pieces.
        const int tier = GetRandomIndexLinear(equipChestWeight, random);
        chest.push_back({candidates[random.NextInt(static_cast<int>(candidates.size()))], equipFrameNumber.at(tier)});
    }
    return chest;
}

void CreditPieces(std::span<const EquipPieces> drawn) {
    for (const auto& [equip, pieces] : drawn) AddCapped(PlayerData().equipFrame[equip->PriceData->ID()], pieces);
}

RolledChest OpenHeldChest(EquipChest chest) {
    int& held = chest == EquipChest::Gold ? PlayerData().goldenBox : PlayerData().sliveBox;
    if (held <= 0) return {};
    --held;
    RolledChest rolled = OpenEquipChes(DrawsOf(chest));
    CreditPieces(rolled);
    return rolled;
}

EquipChest BestHeldChest() {
    return PlayerData().goldenBox > 0 ? EquipChest::Gold : EquipChest::Silver;
}

EquipPieces GetDropChset(std::span<const equipStruct> equipList, Random& random) {
    std::vector<const equipStruct*> candidates;
    std::vector<int> weights;
    for (const equipStruct& entry : equipList) {
        const EquipData& equip = *entry.equipData;
        if (!equip.isDefault && !PlayerData().UnLockEquipFrameDrop.contains(equip.PriceData->ID())) continue;
        candidates.push_back(&entry);
        weights.push_back(entry.weight);
    }
    if (candidates.empty()) return {};
    const equipStruct& picked = *candidates.at(GetRandomIndexLinear(weights, random));
    // The level is tested after the pick, so equipment at its last level keeps its weight, and its
    // share of the picks yields nothing instead of going to the others.
    return IsAtLastLevel(*picked.equipData) ? EquipPieces{} : EquipPieces{picked.equipData, picked.number};
}

}  // namespace Ember::Game::UINS::UIHelper
