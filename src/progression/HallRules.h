#pragma once

/// What the hall gives a player unasked, and which of its doors are open yet.
namespace Ember::Game::UINS::HallRules {

/// Adds the roles that cost nothing to the save, and chooses the first of them if none is chosen.
void GrantFreeRoles();

/// A developer's shortcut that no button leads to: every map, skill and skill slot, and pieces of all equipment.
void TestEquipSkill();

// A new player meets these one run apart; a seasoned one sees them all.

bool ShowsTasks();
bool ShowsShop();
bool ShowsBattlePass();

}  // namespace Ember::Game::UINS::HallRules
