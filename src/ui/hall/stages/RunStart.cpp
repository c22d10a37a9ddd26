/*
 * Covers the screen, then loads the battle scene from the cover's callback, so that the change is
 * not seen.
 */
#include "ui/hall/stages/RunStart.h"

#include "core/common/SceneKeys.h"
#include "engine/scene/Scenes.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/hall/MainUISystem.h"
#include "ui/launch/ChangeLoadingPanel.h"

namespace Ember::Game::UINS {

void StartRun(Button& startBtn, std::function<void()> loaded) {
    ChangeLoadingPanel::Instance->OpenPanel([loaded = std::move(loaded)] {
        const AssetHandle<void> battle = Scenes::LoadAsync(SceneKeys::battle);
        if (loaded) battle.OnCompleted(*ChangeLoadingPanel::Instance, loaded);
    });
    // From here on the steps run at once, while the cover is still fading in.
    GameGuideManager::Instance().OnFightBtn();
    startBtn.interactable = false;
    MainUISystem::Instance().OutMainUI();
}

}  // namespace Ember::Game::UINS
