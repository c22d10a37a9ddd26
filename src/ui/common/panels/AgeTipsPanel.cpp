/*
 * Closes the age notice on confirm and opens it as a masked pop-up, whatever show type the caller
 * passes.
 */
#include "ui/common/panels/AgeTipsPanel.h"

#include "core/panels/UIExtention.h"

namespace Ember::Game::UINS {

void AgeTipsPanel::Awake() {
    UIExtention::AddListenler(confirmBtn, [this] { Close(); });
}

void AgeTipsPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
}

}  // namespace Ember::Game::UINS
