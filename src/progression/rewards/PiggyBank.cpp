/*
 * Pays out a full bank: Break empties the saved amount before it pays, so a times of 2 gives 1200
 * diamonds.
 */
#include "progression/rewards/PiggyBank.h"

#include "core/save/SaveManager.h"

namespace Ember::Game::UINS::PiggyBank {

bool IsFull() {
    return SaveNS::PlayerData().PiggyBankDimond >= capacity;
}

bool Break(int times) {
    if (!IsFull()) return false;
    SaveNS::PlayerData().PiggyBankDimond = 0;
    return SaveNS::SaveManager::Instance().TryChangeDimonds(times * capacity);
}

}  // namespace Ember::Game::UINS::PiggyBank
