/*
 * Carries out the answer to the question: cancel only closes this panel, while confirm also closes
 * the pause panel and then shows the die window.
 */
#include "ui/battle/run_end/ReturnConfrimPanel.h"

#include "core/panels/UIControlor.h"
#include "core/panels/UIExtention.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/pause/PausePanel.h"

namespace Ember::Game::UINS {

void ReturnConfrimPanel::Awake() {
    UIExtention::AddListenler(confirmBtn, [this] { OnConfirmBtn(); });
    UIExtention::AddListenler(
        cancelBtn, [this] { Close(); }, ButtonSound::ComfirmSmall);
}

void ReturnConfrimPanel::OnConfirmBtn() {
    Close();
    // The pause panel is reached through a registry among this panel's parents, so it has to be
    // placed below one.
    Owner().GetInParents<PanelRegistry>()->GetUI<PausePanel>()->Close();
    BattleUIManager::instance->ShowDieWindow();
}

}  // namespace Ember::Game::UINS
