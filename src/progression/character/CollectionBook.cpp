/*
 * Reads from the save which handbook entries are unlocked and sorts a list of its own by that.
 */
#include "progression/character/CollectionBook.h"

#include <algorithm>

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"

namespace Ember::Game::UINS::CollectionBook {

bool IsUnlocked(const HandbookData& entry) {
    return SaveNS::PlayerData().unlockedHandbooks.contains(entry.ID());
}

RecordList<HandbookData> InShownOrder() {
    RecordList<HandbookData> entries = GameData().GetAllHandBookDatasClone();
    std::erase_if(entries, [](const HandbookData* entry) { return !entry->itemData; });
    // Under greater, true comes before false: unlocked decides first, weapon second, and ties keep
    // the order of the data.
    std::ranges::stable_sort(entries, std::greater(), [](const HandbookData* entry) {
        return std::pair(IsUnlocked(*entry), entry->itemData->isWeapon);
    });
    return entries;
}

}  // namespace Ember::Game::UINS::CollectionBook
