#pragma once

#include "core/data/HallRecords.h"
#include "core/data/RecordIndex.h"

/// Permanent stat levels, bought with gold. Every purchase makes all of them dearer.
namespace Ember::Game::UINS::PowerUps {

/// Those that the power-up panel lists.
RecordList<PropertyData> InShownOrder();

int LevelOf(const PropertyData& powerUp);
bool IsMaxed(const PropertyData& powerUp);
/// Of its next level.
int PriceOf(const PropertyData& powerUp);
bool CanBuy(const PropertyData& powerUp);
/// For the hall's red dot, which counts the unlisted ones too.
bool CanBuyAny();

/// False, with nothing changed, unless `CanBuy`.
bool Buy(const PropertyData& powerUp);
/// Puts every level back to 0 and pays back what they cost, which it returns.
int Refund();

}  // namespace Ember::Game::UINS::PowerUps
