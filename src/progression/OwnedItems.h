#pragma once

#include <vector>

#include "core/data/DesignRecord.h"

namespace Ember {

/// One chain of item levels that the hero holds.
struct OwnedItem {
    int rootId = 0;                        ///< The id of the chain's first level.
    const Game::ItemData* item = nullptr;  ///< The level held.
    int count = 1;                         ///< Grows when the first level is added again.
};

/// In the order the chains were first gained; an upgrade keeps its chain's place.
using OwnedItems = std::vector<OwnedItem>;

/// The entry of the chain whose first level has that id, or null.
const OwnedItem* FindOwned(const OwnedItems& items, int rootId);

}  // namespace Ember
