/*
 * Puts an achievement's condition into localized words. The type picks the string key, and the
 * target value and the names of the item, talent or map fill it in.
 */
#include "core/data/HallRecords.h"

#include <fmt/core.h>

#include "core/data/BattleRecords.h"
#include "core/data/ItemData.h"
#include "localization/Strings.h"

namespace Ember::Game {

std::string AchivementData::GetDescription() const {
    // A null talent or map means that any will do, so a general word takes the place of the name.
    const std::string talentName = talent ? talent->GetName() : Strings::Get("UI_Any");
    const std::string mapName = map ? map->GetName() : Strings::Get("UI_Any");
    switch (achivementType) {
        using enum AchivementType;
        case ItemUpgrade:
            // Without an item there is no name to show, so this ends at the error text below.
            if (!item) break;
            return Strings::Get("Des_Achivement_ItemUpgrade", item->GetName(), value);
        case TalentSurvival: return Strings::Get("Des_Achivement_TalentSurvival", talentName, mapName, value);
        case TalentUpgrade: return Strings::Get("Des_Achivement_TalentUpgrade", talentName, mapName, value);
        case EKPoint: return Strings::Get("Des_Achivement_EKPoint", value);
        case TotalCoins: return Strings::Get("Des_Achivement_TotalCoins", value);
        case TalentWin: return Strings::Get("Des_Achivement_TalentWin", talentName, mapName);
        case EndlessModeLevel: return Strings::Get("Des_Achivement_InfiniteLevel", value);
    }
    // Also reached by a type value that matches none of the cases; the id tells which record to
    // look at.
    return fmt::format("属性描述错误, id={}", internalID);
}

}  // namespace Ember::Game
