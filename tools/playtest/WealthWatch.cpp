/*
 * Compares the player's save with the copy kept from the last check and throws Failure when an
 * amount has wrapped. The type of an amount picks the HasWrapped that judges it: unsigned ones by
 * the size of the jump, int by a fall below zero.
 */
#include "playtest/WealthWatch.h"

#include <algorithm>
#include <limits>

#include "core/save/SaveManager.h"
#include "playtest/Script.h"

namespace Ember::Playtest {
namespace {

using namespace Game::SaveNS;

/// No honest gain or price spans half of the range.
template <std::unsigned_integral Amount>
bool HasWrapped(Amount before, Amount now) {
    // Larger less smaller cannot itself underflow. In 32 bits, 5 less a price of 10 becomes
    // 4294967291, a jump far above the limit of 2147483647.
    return std::max(before, now) - std::min(before, now) > std::numeric_limits<Amount>::max() / 2;
}

bool HasWrapped(int before, int now) {
    return before >= 0 && now < 0;
}

template <class Amount>
void CheckAmount(std::string_view name, Amount before, Amount now) {
    if (HasWrapped(before, now)) throw Failure("{} went from {} to {}", name, before, now);
}

}  // namespace

void WealthWatch::Check() {
    if (!SaveManager::Instance().HasPlayerData()) return;
    const SaveData& now = PlayerData();
    if (last) {
#define CHECK(field) CheckAmount(#field, last->field, now.field)
        CHECK(coins);
        CHECK(totalCoins);
        CHECK(diamonds);
        CHECK(totalDiamonds);
        CHECK(ekPoint);
        CHECK(passNumber);
        CHECK(enterGameNumber);
        CHECK(upgradeCoins);
        CHECK(goldenBox);
        CHECK(sliveBox);
        CHECK(battlePassExp);
        CHECK(PiggyBankDimond);
#undef CHECK
        for (const auto& [id, pieces] : now.equipFrame) CheckAmount("equipFrame", last->equipFrame.GetOr(id), pieces);
        for (const auto& [id, level] : now.unLockEquip) CheckAmount("unLockEquip", last->unLockEquip.GetOr(id), level);
    }
    // Reached only if nothing above threw. The first call with player data has no copy to compare
    // and just stores one.
    last = now;
}

}  // namespace Ember::Playtest
