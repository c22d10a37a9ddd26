#pragma once

namespace Ember::Game::UINS {

/// A comment names the event's payload, where it has one. "cell" is a pointer to the cell that was chosen.
enum class EventType {
    StageSelectItem,    ///< cell
    SelectRoleItem,     ///< cell, of either kind
    PowerUpSelectInfo,  ///< int
    PowerUpItem,        ///< int
    CollectionInfo,     ///< int
    CollectionItem,     ///< cell
    AchivementInfo,     ///< int
    AchivementItem,     ///< cell
    WeaponsSelectItem,  ///< cell
    RefreshMainGold,
    RefreshMainDimond,
    RefreshLogo,
    RefreshRolePanelItem,
    AddBoxArrow,       ///< the chest
    RemoveBoxArraw,    ///< the chest
    EndlessPanelItem,  ///< cell
    RrefeshAdBtns,
    EquipClick,       ///< cell
    SkillClick,       ///< cell
    EquipUpPartic,    ///< int
    RefreshOneEquip,  ///< int
    RefreshPermanentGift,
    RefreshLimitGift,
    RefreshShopGift,
    BattlePassGetReward,  ///< none, or int
};

}  // namespace Ember::Game::UINS
