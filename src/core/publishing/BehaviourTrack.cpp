/*
 * Turns the tracked buttons and their behaviours into analytics names by using the enumerator's
 * value as an index into a table.
 */
#include "core/publishing/BehaviourTrack.h"

#include <array>

namespace Ember {

std::string_view NameOf(BehaviourTrack track) {
    // The order must match the enumeration: `LevelUp_GetAllBtn` is 1 and takes the second entry.
    // An enumerator inserted in the middle without its name here would shift all later events to
    // wrong names.
    constexpr std::array names{"LevelUp_RefreshBtn",
                               "LevelUp_GetAllBtn",
                               "TreasureBox_UpgradBox",
                               "CombatStatistics_DoubleBtn",
                               "BattlePass_UnlockBtn",
                               "MonthCarMall_MonthCarBtn",
                               "MonthCarMall_SpeedMonthCarBtn",
                               "PiggyBank_Btn_600",
                               "PiggyBank_Btn_1200",
                               "Role_UnlockRoleBtn",
                               "Mall_SilverChestBtn",
                               "Mall_GoldChestBtn",
                               "Mall_DiamondBtn_250"};
    // `at` throws `std::out_of_range` for a value past the table, such as an enumerator appended
    // without a name.
    return names.at(static_cast<size_t>(track));
}

std::string_view NameOf(BehaviourType type) {
    constexpr std::array names{"Show", "Colsed", "Play", "PlaySuccessful", "PlayFaild"};
    return names.at(static_cast<size_t>(type));
}

}  // namespace Ember
