/*
 * Sells gold and chests for diamonds and gives chests for adverts. Bought and advert chests both
 * end in Open, which credits the pieces, saves and reports an event. The advert quota rests on two
 * saved values per chest, the time of the last advert and a count, and the count matters only
 * while that time lies on today.
 */
#include "progression/rewards/Shop.h"

#include "core/publishing/AdAndPurchase.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "progression/rewards/Today.h"

namespace Ember::Game::UINS::Shop {
namespace {

using SaveNS::PlayerData;
using SaveNS::SaveData;
using SaveNS::SaveManager;

constexpr double advertSpacingSeconds = 60;

struct ChestTerms {
    std::string SaveData::*lastAdvert;
    int SaveData::*advertsThatDay;
    int advertsPerDay;
    TimeSpan redDotRest;
    std::string_view eventName;  ///< Follows "Buy", "Ad" or "NoAd".
};

const ChestTerms& TermsOf(EquipChest chest) {
    static constexpr ChestTerms silver{
        &SaveData::silverTime, &SaveData::silverAdTime, 5, {5 * TimeSpan::minute}, "SilverBox"};
    static constexpr ChestTerms gold{&SaveData::goldenTime, &SaveData::goldAdTime, 2, {5 * TimeSpan::hour}, "GoldBox"};
    return chest == EquipChest::Gold ? gold : silver;
}

/// Nothing unless the last advert was today.
std::optional<TimeSpan> SinceLastAdvert(const ChestTerms& terms) {
    const std::string& stored = PlayerData().*terms.lastAdvert;
    const auto last = DateTime::Parse(stored);
    if (!last || !IsToday(stored)) return std::nullopt;
    return Calendar::Now() - *last;
}

// Its save also stores what the caller has just changed, such as the time and count set by
// TakeAdvertChest.
RolledChest Open(EquipChest chest, std::string eventPrefix) {
    RolledChest rolled = UIHelper::OpenEquipChes(UIHelper::DrawsOf(chest));
    UIHelper::CreditPieces(rolled);
    if (chest == EquipChest::Gold) AddCapped(PlayerData().openGoldBoxTime, 1);
    SaveManager::Instance().SaveData();
    AdAndPurchase::Track(eventPrefix.append(TermsOf(chest).eventName));
    return rolled;
}

}  // namespace

bool BuyGold(const GoldOffer& offer) {
    // The diamonds are taken first, and a refused charge stops the && before any gold is paid.
    return SaveManager::Instance().TryChangeDimonds(-offer.diamonds) &&
           SaveManager::Instance().TryChangeGolds(offer.gold);
}

std::optional<RolledChest> BuyChest(EquipChest chest, int price) {
    if (!SaveManager::Instance().TryChangeDimonds(-price)) return std::nullopt;
    return Open(chest, "Buy");
}

AdvertQuota QuotaOf(EquipChest chest) {
    const ChestTerms& terms = TermsOf(chest);
    const auto since = SinceLastAdvert(terms);
    // A count left from another day is ignored here, so the quota is full again even before
    // anything resets it.
    if (!since) return {terms.advertsPerDay, 0};
    // Silver with 2 adverts taken today, the last one 45 seconds ago, gives 3 left and a wait of
    // 15.
    return {terms.advertsPerDay - std::clamp(PlayerData().*terms.advertsThatDay, 0, terms.advertsPerDay),
            std::max(advertSpacingSeconds - since->TotalSeconds(), 0.0)};
}

void ResetQuotaOnNewDay(EquipChest chest) {
    if (!SinceLastAdvert(TermsOf(chest))) PlayerData().*TermsOf(chest).advertsThatDay = 0;
}

std::optional<RolledChest> TakeAdvertChest(EquipChest chest) {
    if (!QuotaOf(chest).IsAvailable()) return std::nullopt;
    const ChestTerms& terms = TermsOf(chest);
    // Must come before the new time is stored: after that the last advert is today's, and the old
    // day's count would carry on.
    ResetQuotaOnNewDay(chest);
    PlayerData().*terms.lastAdvert = Calendar::Now().ToString();
    ++(PlayerData().*terms.advertsThatDay);
    return Open(chest, AdAndPurchase::IsRemoveAd() ? "NoAd" : "Ad");
}

bool IsWorthAVisit() {
    // No advert today counts as rested. Otherwise gold, last taken at 9:00, is rested from 14:00
    // if one is still left.
    const auto isRested = [](EquipChest chest) {
        const auto since = SinceLastAdvert(TermsOf(chest));
        return !since || (QuotaOf(chest).left > 0 && *since >= TermsOf(chest).redDotRest);
    };
    return (isRested(EquipChest::Silver) || isRested(EquipChest::Gold)) &&
           (AdAndPurchase::IsRemoveAd() || AdAndPurchase::IsRewardAdReady());
}

}  // namespace Ember::Game::UINS::Shop
