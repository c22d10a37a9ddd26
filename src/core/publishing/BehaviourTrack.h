#pragma once

#include <string_view>

namespace Ember {

/// The advert buttons and offers that analytics follow.
enum class BehaviourTrack {
    LevelUp_RefreshBtn,
    LevelUp_GetAllBtn,
    TreasureBox_UpgradBox,
    CombatStatistics_DoubleBtn,
    BattlePass_UnlockBtn,
    MonthCarMall_MonthCarBtn,
    MonthCarMall_SpeedMonthCarBtn,
    PiggyBank_Btn_600,
    PiggyBank_Btn_1200,
    Role_UnlockRoleBtn,
    Mall_SilverChestBtn,
    Mall_GoldChestBtn,
    Mall_DiamondBtn_250,
};

enum class BehaviourType { Show, Colsed, Play, PlaySuccessful, PlayFaild };

/// The value's name as written here, which is its name in analytics.
std::string_view NameOf(BehaviourTrack track);
std::string_view NameOf(BehaviourType type);

}  // namespace Ember
