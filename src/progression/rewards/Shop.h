#pragma once

#include <array>
#include <optional>

#include "progression/EquipChests.h"

namespace Ember::Game::UINS::Shop {

struct GoldOffer {
    int gold;
    int diamonds;
};
inline constexpr std::array<GoldOffer, 3> goldOffers{{{200, 10}, {1000, 50}, {2000, 100}}};
inline constexpr int diamondsPerAdvert = 250;
/// In diamonds.
inline constexpr int silverChestPrice = 100, goldChestPrice = 270;

/// False, with nothing changed, when the player has too few diamonds.
bool BuyGold(const GoldOffer& offer);
/// The chest is opened and credited at once. Nothing, with nothing changed, when the player has too few diamonds.
std::optional<RolledChest> BuyChest(EquipChest chest, int price);

/// Each kind of chest is also given for adverts: so many a local day, and a minute apart.
struct AdvertQuota {
    int left = 0;
    double waitSeconds = 0;

    bool IsAvailable() const { return left > 0 && waitSeconds <= 0; }
};
AdvertQuota QuotaOf(EquipChest chest);
/// Zeroes the stored count of another day. The caller saves.
void ResetQuotaOnNewDay(EquipChest chest);
/// After a watched advert: opens and credits a chest, leaving the held ones alone. Nothing when none was available.
std::optional<RolledChest> TakeAdvertChest(EquipChest chest);

/// For the hall's red dot, which lets longer pass after an advert than the shop itself does.
bool IsWorthAVisit();

}  // namespace Ember::Game::UINS::Shop
