#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/publishing/CouldGift.h"

namespace Ember::Game::UINS::UIHelper {

using GiftList = std::vector<TarnwellSDK::CouldGiftOne>;

enum class GiftType { Any, Shop, Limited, Permanent };

/// The packs of that type which are inside their window, meet their condition and have not been taken too often.
/// One whose settings or condition are malformed is logged and left out.
GiftList CouldGiftFiltration(std::span<const TarnwellSDK::CouldGiftOne> list, GiftType type);

/// Asks the publishing service for its packs. An answer replaces those received, and the hall is told.
void RequestGiftPacks();

/// Of the packs received.
GiftList GetShopGift();
GiftList GetLimitGift();
GiftList GetAllCouldGift();
/// No display offers permanent packs at present, so this is always empty.
GiftList GetPermanentGift();

/// A condition is empty, "0", or terms joined either by "|" or by "&". A term is a keyword and its numbers, joined by
/// commas; one with no known keyword holds. Nothing when a term that is reached lacks a number or has a malformed one.
std::optional<bool> CouldGiftCondition(std::string_view text);
std::optional<bool> ConditionsOne(std::string_view term);

}  // namespace Ember::Game::UINS::UIHelper
