/*
 * Walks an item's chain of levels, back through `prevItem` or forward through `nextItem`, by step
 * count or by id.
 */
#include "core/data/ItemData.h"

#include "engine/base/Log.h"

namespace Ember::Game {

const ItemData* ItemData::GetRootItem(int* depth) const {
    constexpr int longestChain = 1000;
    const ItemData* item = this;
    int steps = 0;
    // The limit ends the walk on a looped chain, where the level returned is simply where it
    // stopped.
    for (; item->prevItem && steps < longestChain; ++steps) item = item->prevItem;
    if (steps == longestChain) Log::Error("出现了循环数据 {}", name);
    if (depth) *depth = steps;
    return item;
}

const ItemData* ItemData::GetItemByNextLevel(int level) const {
    const ItemData* item = this;
    for (; item->nextItem && level > 0; --level) item = item->nextItem;
    return item;
}

const ItemData* ItemData::GetItemById(int id) const {
    const ItemData* item = this;
    while (item && item->internalID != id) item = item->nextItem;
    return item;
}

// The order of `ids` decides, not that of the levels.
const ItemData* ItemData::GetItemById(std::span<const int> ids) const {
    for (const int id : ids) {
        if (const ItemData* item = GetItemById(id)) return item;
    }
    return nullptr;
}

}  // namespace Ember::Game
