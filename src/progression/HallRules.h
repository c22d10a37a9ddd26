#pragma once

/// What the hall gives a player unasked, and which of its doors are open yet.
namespace Ember::Game::UINS::HallRules {

/// Adds the roles that cost nothing to the save, and chooses the first of them if none is chosen.
void GrantFreeRoles();

// A new player meets these one run apart; a seasoned one sees them all.

bool ShowsTasks();
bool ShowsShop();
bool ShowsBattlePass();

}  // namespace Ember::Game::UINS::HallRules
