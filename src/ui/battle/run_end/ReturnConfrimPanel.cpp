#include "ui/battle/run_end/ReturnConfrimPanel.h"

#include "core/panels/UIExtention.h"
#include "ui/battle/BattleUIManager.h"

namespace Ember::Game::UINS {

void ReturnConfrimPanel::Awake() {
    UIExtention::AddListenler(confirmBtn, [this] { OnConfirmBtn(); });
    UIExtention::AddListenler(
        cancelBtn, [this] { Close(); }, ButtonSound::ComfirmSmall);
}

void ReturnConfrimPanel::OnConfirmBtn() {
    Close();
    BattleUIManager::instance->ShowDieWindow();
}

}  // namespace Ember::Game::UINS
