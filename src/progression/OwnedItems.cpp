/*
 * Finds a held item chain by its first level's id, searching from the front.
 */
#include "progression/OwnedItems.h"

#include <algorithm>

namespace Ember {

const OwnedItem* FindOwned(const OwnedItems& items, int rootId) {
    const auto found = std::ranges::find(items, rootId, &OwnedItem::rootId);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace Ember
