#pragma once

#include <vector>

#include "core/data/GameDataCollection.h"

/// The playable roles: which are owned, how the others are won, and which rides into the next run.
namespace Ember::Game::UINS::Roles {

/// The save decides; for a role that it does not mention, whether the role is one of the defaults.
bool IsOwned(const RoleData& role);
bool IsInUse(const RoleData& role);
/// Null when the save names no visible role.
const RoleData* InUse();
/// The adverts, or purchases, between the player and the role.
int StepsLeft(const RoleData& role);
/// It is priced in gold or diamonds, and the player holds that much.
bool CanAfford(const RoleData& role);
/// The red dot: the player can afford a role that they have taken no step towards.
bool HasAffordable();

/// One stat that a role raises for good once it is owned.
struct Bonus {
    const PropertyData* property = nullptr;
    int amount = 0;
};
/// At most three, in the role's order. A stat without a record is left out.
std::vector<Bonus> BonusesOf(const RoleData& role);

/// The next role to win, then those owned, then the rest, each in the order given.
RecordList<RoleData> InShopOrder(RecordList<RoleData> roles);

// These save what they change.

/// False, with nothing changed, unless it is owned.
bool Use(const RoleData& role);
/// True when the role is owned after this step.
bool TakeStep(const RoleData& role);
/// Whatever steps were left.
void Unlock(const RoleData& role);
/// Takes the price for one step. False, with nothing changed, when the player holds too little or it is not for sale.
bool Pay(const RoleData& role);
/// The skill or the equipment drop that comes with the role.
void GrantReward(const RoleData& role);

}  // namespace Ember::Game::UINS::Roles
