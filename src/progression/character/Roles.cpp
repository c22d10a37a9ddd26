/*
 * Tracks ownership of roles through one map in the save, unlockedRoles, which holds the steps
 * still left for a role; 0 means owned. Paying, taking a step and granting the reward are separate
 * calls that do not trigger one another, so the caller has to combine them.
 */
#include "progression/character/Roles.h"

#include <algorithm>

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "progression/Grants.h"

namespace Ember::Game::UINS::Roles {

using SaveNS::PlayerData;
using SaveNS::SaveManager;
using CurrencyType = RoleData::CurrencyType;

bool IsOwned(const RoleData& role) {
    // An entry in the save overrides the defaults, so a default role with steps left there is not
    // owned.
    if (PlayerData().unlockedRoles.contains(role.ID())) return StepsLeft(role) <= 0;
    return std::ranges::count(GameData().GetDefultRoleData(), &role) > 0;
}

bool IsInUse(const RoleData& role) {
    return PlayerData().useRole == role.ID();
}

const RoleData* InUse() {
    return GameData().GetAllRoleDataDic().Find(PlayerData().useRole);
}

int StepsLeft(const RoleData& role) {
    // With no entry yet, the role's rank is the full number of steps.
    return PlayerData().unlockedRoles.GetOr(role.ID(), role.Rank());
}

bool CanAfford(const RoleData& role) {
    switch (role.currency) {
        case CurrencyType::Icon: return static_cast<float>(PlayerData().coins) >= role.price;
        case CurrencyType::Diamond: return static_cast<float>(PlayerData().diamonds) >= role.price;
        default: return false;
    }
}

bool HasAffordable() {
    return std::ranges::any_of(GameData().GetAllRoleDatas(), [](const RoleData* role) {
        // One step leaves an entry, which rules the role out here even with steps still to go.
        return !PlayerData().unlockedRoles.contains(role->ID()) && CanAfford(*role);
    });
}

std::vector<Bonus> BonusesOf(const RoleData& role) {
    std::vector<Bonus> bonuses;
    const auto add = [&](RolePropertyType stat, int amount) {
        if (const PropertyData* property = GameData().TryGetPropertyData(stat)) bonuses.push_back({property, amount});
    };
    add(role.property1, role.value1);
    add(role.property2, role.value2);
    add(role.property3, role.value3);
    return bonuses;
}

RecordList<RoleData> InShopOrder(RecordList<RoleData> roles) {
    const auto locked = std::ranges::stable_partition(roles, [](const RoleData* role) { return IsOwned(*role); });
    // Moves the first locked role to the front and shifts the owned ones back by one: owned A, C
    // and locked B, D become B, A, C, D.
    if (!locked.empty()) std::rotate(roles.begin(), locked.begin(), locked.begin() + 1);
    return roles;
}

bool Use(const RoleData& role) {
    if (!IsOwned(role)) return false;
    PlayerData().useRole = role.ID();
    SaveManager::Instance().SaveData();
    return true;
}

bool TakeStep(const RoleData& role) {
    // Raised to at least 1 first, so the count stops at 0: 3 left becomes 2, 1 becomes 0, and 0
    // stays 0.
    const int left = std::max(StepsLeft(role), 1) - 1;
    PlayerData().unlockedRoles[role.ID()] = left;
    SaveManager::Instance().SaveData();
    return left == 0;
}

void Unlock(const RoleData& role) {
    PlayerData().unlockedRoles[role.ID()] = 0;
    SaveManager::Instance().SaveData();
}

bool Pay(const RoleData& role) {
    const int price = static_cast<int>(role.price);
    switch (role.currency) {
        case CurrencyType::Icon: return SaveManager::Instance().TryChangeGolds(-price);
        case CurrencyType::Diamond: return SaveManager::Instance().TryChangeDimonds(-price);
        default: return false;
    }
}

void GrantReward(const RoleData& role) {
    const auto [type, id, number] = RewardEntry::From(role);
    // Other reward types grant nothing here.
    if (type == RewardType::EquipFrameDrop || type == RewardType::Skill) UIHelper::GetReward(type, id, number);
}

}  // namespace Ember::Game::UINS::Roles
