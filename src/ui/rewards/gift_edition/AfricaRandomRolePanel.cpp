/*
 * Shows the teaser as a masked pop-up, whatever type the caller passes; its two buttons differ
 * only in their sound.
 */
#include "ui/rewards/gift_edition/AfricaRandomRolePanel.h"

#include "core/panels/UIExtention.h"

namespace Ember::Game::UINS {

void AfricaRandomRolePanel::Awake() {
    UIExtention::AddListenler(confirmBtn, [this] { Close(); });
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::ComfirmSmall);
}

void AfricaRandomRolePanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
}

}  // namespace Ember::Game::UINS
