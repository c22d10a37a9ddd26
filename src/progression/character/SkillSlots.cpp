/*
 * Keeps the equipped skills as a map in the save from slot number to skill id, and the open slots
 * as bits of one number. Equip and TakeOff search that map by skill id, so a skill is found
 * whatever slot it sits in.
 */
#include "progression/character/SkillSlots.h"

#include <algorithm>

#include "core/data/GameDataSystem.h"
#include "core/panels/UIUtility.h"
#include "core/save/SaveManager.h"

namespace Ember::Game::UINS::SkillSlots {
namespace {

using SaveNS::PlayerData;
using SaveNS::SaveManager;

auto Holds(const ItemData& skill) {
    return [id = skill.ID()](const auto& slot) { return slot.second == id; };
}

}  // namespace

bool IsOpen(int slot) {
    // Slot 2 needs the bit 1 << 2, which is 4. The range is tested first because shifting by a
    // negative count is undefined.
    return slot >= 0 && slot < count && UIUtility::HaveThisNumberBinary(1 << slot, PlayerData().unlockSkillNumber);
}

const ItemData* SkillIn(int slot) {
    const auto& equipped = PlayerData().equipActiveSkill;
    return equipped.contains(slot) ? GameData().GetActiveSkillData().Find(equipped.at(slot)) : nullptr;
}

bool IsOwned(const ItemData& skill) {
    return PlayerData().unLockActiveSkill.contains(skill.ID());
}

bool OwnsAny() {
    return std::ranges::any_of(GameData().GetActiveSkillData(),
                               [](const auto& skill) { return IsOwned(*skill.second); });
}

bool IsEquipped(const ItemData& skill) {
    return std::ranges::any_of(PlayerData().equipActiveSkill, Holds(skill));
}

RecordList<ItemData> InShownOrder() {
    RecordList<ItemData> skills = GameData().GetActiveSkillData().Values();
    std::ranges::stable_partition(skills, [](const ItemData* skill) { return IsOwned(*skill); });
    return skills;
}

bool Equip(int slot, const ItemData& skill) {
    if (!IsOpen(slot) || !IsOwned(skill)) return false;
    // Taken out of its old slot first, so that it does not sit in two: moving it from slot 1 to 0
    // leaves 1 empty.
    std::erase_if(PlayerData().equipActiveSkill, Holds(skill));
    PlayerData().equipActiveSkill[slot] = skill.ID();
    SaveManager::Instance().SaveData();
    return true;
}

void TakeOff(const ItemData& skill) {
    PlayerData().equipActiveSkill.present = true;  // Emptied, it is stored as an empty map.
    std::erase_if(PlayerData().equipActiveSkill, Holds(skill));
    SaveManager::Instance().SaveData();
}

bool BuySlot() {
    // The open test comes first, so a slot that is already open costs no diamonds.
    if (IsOpen(slotForSale) || !SaveManager::Instance().TryChangeDimonds(-slotPrice)) return false;
    PlayerData().unlockSkillNumber |= 1 << slotForSale;
    SaveManager::Instance().SaveData();
    return true;
}

}  // namespace Ember::Game::UINS::SkillSlots
