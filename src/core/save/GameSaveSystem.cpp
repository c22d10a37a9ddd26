/*
 * Uploads the save document at most once per update, clearing `DimondChangeDirty` as it reads it.
 */
#include "core/save/GameSaveSystem.h"

#include <utility>

#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"

namespace Ember {

void GameSaveSystem::OnUpdate() {
    if (std::exchange(Game::SaveNS::SaveManager::DimondChangeDirty, false)) AdAndPurchase::SaveGame();
}

}  // namespace Ember
