/*
 * Fills a fixed set of cards from the list of permanent packs and fits the plate to those in use.
 * While the panel is enabled it listens for the refresh event and reads the list again if it is
 * shown.
 */
#include "ui/rewards/gift_packs/PermanentGiftPanel.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "ui/rewards/gift_packs/GiftCards.h"

namespace Ember::Game::UINS {

void PermanentGiftPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void PermanentGiftPanel::OnEnable() {
    EventManager::AddEvent(EventType::RefreshPermanentGift, *this, [this] {
        if (IsShown()) SetData(UIHelper::GetPermanentGift());
    });
}

void PermanentGiftPanel::OnDisable() {
    EventManager::RemoveEvent(EventType::RefreshPermanentGift, *this);
}

void PermanentGiftPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
}

void PermanentGiftPanel::SetData(const UIHelper::GiftList& list) {
    if (list.empty()) return Close();
    // Loops over cards, not packs: spare cards are hidden, and packs beyond the last card are left
    // out.
    for (size_t i = 0; i < permanentGiftItems.size(); ++i) {
        permanentGiftItems[i]->SetActive(i < list.size());
        if (i < list.size()) permanentGiftItems[i]->SetData(list[i]);
    }
    // Capped at the number of cards, or a longer list would stretch the plate over empty space.
    FitPlateTo(std::min(list.size(), permanentGiftItems.size()));
}

}  // namespace Ember::Game::UINS
