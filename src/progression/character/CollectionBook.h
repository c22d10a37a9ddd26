#pragma once

#include "core/data/GameDataCollection.h"

/// The weapons and items of the game, each unlocked by taking it in a run.
namespace Ember::Game::UINS::CollectionBook {

bool IsUnlocked(const HandbookData& entry);
/// The entries for items: the unlocked before the locked, and within each the weapons first.
RecordList<HandbookData> InShownOrder();

}  // namespace Ember::Game::UINS::CollectionBook
