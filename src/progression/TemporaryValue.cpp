/*
 * Returns the state shared between hall and battle to its starting values; lists are emptied, but
 * the records they point to stay untouched.
 */
#include "progression/TemporaryValue.h"

namespace Ember::Game::UINS {

void TemporaryValue::Reset() {
    MapData = nullptr;
    CurrentWave = 0;
    EquipDatas.clear();
    ActiveItemDatas.clear();
    JumpTime = RefreshTime = reborn = 0;
    IsIOSCheck = HasPopUpSevenSignPanel = false;
    GameOverTime = 0;
    CouldGifts.clear();
    GmCameraDis = defaultGmCameraDis;
    GmMaxMonsterCount = defaultGmMaxMonsterCount;
}

}  // namespace Ember::Game::UINS
