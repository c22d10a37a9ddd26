#pragma once

#include <map>

#include "core/data/RolePropertyType.h"

/// The hero's permanent bonuses, summed from the save.
namespace Ember::Game::UINS::UIHelper {

using StatTotals = std::map<RolePropertyType, float>;

// As the hall shows them: 15 is 15%, and a stat without a bonus has no entry.

/// Of the power-ups, with the health that every hero starts from.
StatTotals GetPropertyExceptSkin();
/// Of the roles owned.
StatTotals GetPropertySkin();
/// Of the equipment worn. A piece that the design data or the save do not know counts for nothing.
StatTotals GetPropertyEquip();
/// Of the power-ups and the roles. Equipment reaches the hero as items instead.
StatTotals GetAllProperty();

// As the battle takes them: 0.15 is 15%, and exactly the stats that have a power-up record have an entry.

StatTotals GetAllpropertyConverToFight();
StatTotals GetPropertySkinToFight();
StatTotals GetPropertyEquipToFight();

}  // namespace Ember::Game::UINS::UIHelper
