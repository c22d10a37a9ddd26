/*
 * Sells permanent stat levels for gold and takes them all back at once. The levels lie in the
 * save, keyed by the stat's enum value, beside two running totals: the number of purchases, which
 * feeds the price, and the gold spent, which a refund returns. `Buy` relies on `CanBuy` for both
 * the level cap and the price, then updates levels and totals before the gold.
 */
#include "progression/PowerUps.h"

#include <algorithm>
#include <utility>

#include "core/data/GameDataSystem.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "progression/GameplayFormula.h"

namespace Ember::Game::UINS::PowerUps {

using SaveNS::PlayerData;
using SaveNS::SaveManager;

RecordList<PropertyData> InShownOrder() {
    RecordList<PropertyData> powerUps = GameData().GetAllPropertyInUp();
    std::ranges::stable_sort(powerUps, {}, &PropertyData::Index);
    return powerUps;
}

int LevelOf(const PropertyData& powerUp) {
    return PlayerData().unlockedPropertys.GetOr(static_cast<int>(powerUp.propertyType));
}

bool IsMaxed(const PropertyData& powerUp) {
    return LevelOf(powerUp) >= powerUp.maxLevel;
}

int PriceOf(const PropertyData& powerUp) {
    return GameplayFormula::GetUpgradePrice(powerUp.basePrice, PlayerData().upgradeCount);
}

bool CanBuy(const PropertyData& powerUp) {
    return !IsMaxed(powerUp) && std::cmp_greater_equal(PlayerData().coins, PriceOf(powerUp));
}

bool CanBuyAny() {
    return std::ranges::any_of(GameData().GetAllPropertyDatas(/*showInvisible=*/true),
                               [](const PropertyData* powerUp) { return CanBuy(*powerUp); });
}

// Both change the gold last, since that saves: the stored document never holds half a trade.

bool Buy(const PropertyData& powerUp) {
    if (!CanBuy(powerUp)) return false;
    // Taken before `upgradeCount` grows below, since the price depends on that count; later it
    // would be the price of the next purchase.
    const int price = PriceOf(powerUp);
    SaveNS::SaveData& save = PlayerData();
    ++save.unlockedPropertys[static_cast<int>(powerUp.propertyType)];
    AddCapped(save.upgradeCount, 1);
    AddCapped(save.upgradeCoins, price);
    return SaveManager::Instance().TryChangeGolds(-price);
}

int Refund() {
    SaveNS::SaveData& save = PlayerData();
    // Empties the total while reading it, so a second refund in a row pays 0. A negative total
    // counts as 0.
    const int spent = std::max(0, std::exchange(save.upgradeCoins, 0));
    save.upgradeCount = 0;
    for (auto& [stat, level] : save.unlockedPropertys) level = 0;
    SaveManager::Instance().TryChangeGolds(spent);
    return spent;
}

}  // namespace Ember::Game::UINS::PowerUps
