#pragma once

#include "core/data/Reward.h"
#include "core/data/RolePropertyType.h"

namespace Ember::Game {

/// A playable role. As a `Reward` it is the bonus for unlocking it.
struct RoleData : DesignRecord, Reward {
    enum class CurrencyType { None, Icon, Diamond, Cash };

    std::string roleName, roleName_cn, roleNameLocal;
    std::string roleDescribe, roleDescribe_cn, roleDescLocal;
    std::string roleSkillLocal;  ///< The key of its skill's text.
    const Sprite* icon = nullptr;
    int playerPrefabeIndex = 0;  ///< Into the battle's list of hero templates.
    int nomalIndex = 0;          ///< Display order.
    CurrencyType currency = CurrencyType::None;
    float price = 0;
    bool defaultRole = false;  ///< Played when none is chosen.
    bool isHide = false;       ///< Left out of every list.

    RolePropertyType property1 = RolePropertyType::None;
    int value1 = 0;
    RolePropertyType property2 = RolePropertyType::None;
    int value2 = 0;
    RolePropertyType property3 = RolePropertyType::None;
    int value3 = 0;

    // How other editions offer it.
    CurrencyType africaCurrency = CurrencyType::None, overseasCurrency = CurrencyType::None;
    float africaPrice = 0, overseasPrice = 0;
    bool africaDefaultRole = false, overseasDefaultRole = false;
    bool africaIsHide = false, overseasIsHide = false;
    int playerPanelIndex = 0, overseasIndex = 0, overseasRank = 0;

    std::string GetName() const { return LocalizedText(roleName, roleName_cn, roleNameLocal); }
    std::string GetDescribe() const { return LocalizedText(roleDescribe, roleDescribe_cn, roleDescLocal); }

    CurrencyType UseCurrencyType() const { return currency; }
    float UsePrice() const { return price; }
    bool IsDefaultRole() const { return defaultRole; }
    int Index() const { return nomalIndex; }
    bool GetIsHiddle() const { return isHide; }
    /// All roles rank alike.
    int Rank() const { return 0; }
};

namespace RoleHelper {
/// The rank of the visible role with that id, or -1.
int GetRoleQualit(int id);
}  // namespace RoleHelper

namespace RoleQualitHelper {
inline int GetOriginalRank(const RoleData& role) {
    return role.Rank();
}
}  // namespace RoleQualitHelper

}  // namespace Ember::Game
