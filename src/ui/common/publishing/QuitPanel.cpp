/*
 * Quits the application or closes the dialog, depending on the button, and opens as a masked
 * pop-up whatever show type is passed.
 */
#include "ui/common/publishing/QuitPanel.h"

#include "core/panels/UIExtention.h"
#include "engine/platform/Application.h"

namespace Ember::Game::UINS {

void QuitPanel::Awake() {
    UIExtention::AddListenler(quitBtn, Application::Quit);
    UIExtention::AddListenler(
        cancelBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void QuitPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
}

}  // namespace Ember::Game::UINS
