/*
 * Shows limited packs as pages and redraws their countdowns about once a second. When a countdown
 * has run out, Update sends the refresh event, and the handler added in OnEnable fetches the list
 * again, which closes the panel if nothing is left.
 */
#include "ui/rewards/gift_packs/LimitGiftPanel.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "engine/platform/Clock.h"
#include "ui/common/Pager.h"
#include "ui/rewards/gift_packs/GiftCards.h"

namespace Ember::Game::UINS {
namespace {

constexpr float tickSeconds = 1;

}  // namespace

void LimitGiftPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void LimitGiftPanel::OnEnable() {
    EventManager::AddEvent(EventType::RefreshLimitGift, *this, [this] {
        if (IsShown()) SetData(UIHelper::GetLimitGift());
    });
}

void LimitGiftPanel::OnDisable() {
    EventManager::RemoveEvent(EventType::RefreshLimitGift, *this);
}

void LimitGiftPanel::Open(ShowType, bool isLast) {
    pager->JumpTo(0);
    UIBase::Open(ShowType::PopUpMask, isLast);
}

void LimitGiftPanel::SetData(const UIHelper::GiftList& list) {
    if (list.empty()) return Close();
    // Sizes giftList to the list first, so that the loop below finds a card for each pack.
    pager->SetPages(giftList, list.size());
    for (size_t i = 0; i < list.size(); ++i) giftList[i]->SetData(list[i]);
}

void LimitGiftPanel::Update() {
    time += Time().deltaTime;
    if (time < tickSeconds) return;
    time = 0;

    // Only a tick asks for a new list: a pack stays listed through its last second, so filling would ask for ever.
    bool allRunning = true;
    // `&=` does not short-circuit, so cards after an expired one are still redrawn.
    for (const auto& card : giftList) allRunning &= card->SetTime(Calendar::Now());
    // Sent after the loop because the handler may change giftList through SetPages.
    if (!allRunning) EventManager::Notice(EventType::RefreshLimitGift);
}

}  // namespace Ember::Game::UINS
