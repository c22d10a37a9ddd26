/*
 * Combines the design data of wearable equipment with the player's levels, pieces and worn set
 * from the save. Levels and worn state are keyed by the equipment's own id, pieces by the id of
 * its PriceData record. ProgressOf works out the standing afresh on each call, and the listing and
 * raising functions build on it.
 */
#include "progression/character/Equipment.h"

#include <algorithm>

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"

namespace Ember::Game::UINS::Equipment {
namespace {

using SaveNS::PlayerData;
using SaveNS::SaveManager;

RecordList<EquipData> Wearables(Type type) {
    RecordList<EquipData> wearables = GameData().GetEquipDatasNoFrame().Values();
    if (type != Type::None) std::erase_if(wearables, [&](const EquipData* equip) { return equip->equipType != type; });
    return wearables;
}

}  // namespace

Progress ProgressOf(const EquipData& equip) {
    const int level = PlayerData().unLockEquip.GetOr(equip.ID());
    // The level doubles as the index of the next cost: with costs {10, 20}, level 0 pays 10 to
    // unlock, level 1 pays 20, and level 2 is the maximum with no entry to read.
    const bool isMax = level >= std::ssize(equip.piecesNumber);
    return {.level = level,
            .pieces = PlayerData().equipFrame.GetOr(equip.PriceData->ID()),
            .cost = isMax ? 0 : equip.piecesNumber[level],
            .isMax = isMax};
}

bool IsWorn(const EquipData& equip) {
    return PlayerData().equipEquip.contains(equip.ID());
}

const EquipData* Worn(Type type) {
    for (const EquipData* equip : Wearables(type)) {
        if (IsWorn(*equip)) return equip;
    }
    return nullptr;
}

RecordList<EquipData> Found(Type type) {
    RecordList<EquipData> found = Wearables(type);
    std::erase_if(found, [](const EquipData* equip) {
        // Having a key is enough, even at 0 pieces.
        return !ProgressOf(*equip).IsOwned() && !PlayerData().equipFrame.contains(equip->PriceData->ID());
    });
    std::ranges::stable_sort(found, std::greater(), [](const EquipData* equip) { return ProgressOf(*equip).level; });
    return found;
}

bool HasRaisable(Type type) {
    return std::ranges::any_of(Wearables(type), [](const EquipData* equip) { return ProgressOf(*equip).CanRaise(); });
}

bool Raise(const EquipData& equip) {
    // A copy taken before either write below, so the cost stays that of the old level.
    const Progress progress = ProgressOf(equip);
    if (!progress.CanRaise()) return false;
    PlayerData().unLockEquip[equip.ID()] = static_cast<uint8_t>(progress.level + 1);
    PlayerData().equipFrame[equip.PriceData->ID()] = progress.pieces - progress.cost;
    SaveManager::Instance().SaveData();
    return true;
}

bool Wear(const EquipData& equip) {
    if (!ProgressOf(equip).IsOwned()) return false;
    // Keeps one worn piece per type, which Worn relies on when it returns the first match.
    if (const EquipData* worn = Worn(equip.equipType)) PlayerData().equipEquip.erase(worn->ID());
    PlayerData().equipEquip.insert(equip.ID());
    SaveManager::Instance().SaveData();
    return true;
}

void TakeOff(const EquipData& equip) {
    PlayerData().equipEquip.present = true;  // Emptied, it is stored as an empty list.
    PlayerData().equipEquip.erase(equip.ID());
    SaveManager::Instance().SaveData();
}

}  // namespace Ember::Game::UINS::Equipment
