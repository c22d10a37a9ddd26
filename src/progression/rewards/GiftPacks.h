#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/publishing/CouldGift.h"
#include "engine/platform/DateTime.h"

namespace Ember::Game::UINS::UIHelper {

using GiftList = std::vector<TarnwellSDK::CouldGiftOne>;

enum class GiftType { Any, Shop, Limited, Permanent };

/// The packs of that type which are inside their window, meet their condition and have not been taken too often.
/// One whose settings or condition are malformed is logged and left out.
GiftList CouldGiftFiltration(std::span<const TarnwellSDK::CouldGiftOne> list, GiftType type);

/// Asks the publishing service for its packs.
void RequestGiftPacks();
/// Its answer, which replaces the packs received before. The hall is told.
void ReceiveGiftPacks(GiftList packs);

/// Of the packs received.
GiftList GetShopGift();
GiftList GetLimitGift();
GiftList GetAllCouldGift();
/// No display offers permanent packs at present, so this is always empty.
GiftList GetPermanentGift();

/// "2:03:04", or with whole days left "1d2:03:04". It stops at zero.
std::string GiftCountdown(TimeSpan left);

/// A condition is empty, "0", or terms joined either by "|" or by "&". A term is a keyword and its numbers, joined by
/// commas; one with no known keyword holds. Nothing when a term that is reached lacks a number or has a malformed one.
std::optional<bool> CouldGiftCondition(std::string_view text);
std::optional<bool> ConditionsOne(std::string_view term);

}  // namespace Ember::Game::UINS::UIHelper
