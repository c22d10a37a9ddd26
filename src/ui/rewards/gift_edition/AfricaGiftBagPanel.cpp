/*
 * Opens the gift offer from any gift button and notes which one it was.
 */
#include "ui/rewards/gift_edition/AfricaGiftBagPanel.h"

#include "core/panels/UIControlor.h"
#include "core/panels/UIExtention.h"

namespace Ember::Game::UINS {

void AfricaGiftBagPanel::Awake() {
    Instance = this;
    UIExtention::AddListenler(adBtn, {});
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::ComfirmSmall);
}

void AfricaGiftBagPanel::OpenFrom(GiftOpenType type) {
    // The type is set after OpenUI returns, so Open must not rely on giftOpenType.
    NotDestroyUIControlor::Instance->OpenUI<AfricaGiftBagPanel>()->SetGiftOpenType(type);
}

void AfricaGiftBagPanel::Open(ShowType, bool isLast) {
    if (!IsShown()) UIBase::Open(ShowType::PopUpMask, isLast);
}

}  // namespace Ember::Game::UINS
