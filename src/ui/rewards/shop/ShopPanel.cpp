/*
 * Drives the shop pop-up. Open fills the cards, scrolls to the top and reports the adverts on
 * offer; Close reports them again. While the panel is enabled, a RefreshShopGift event from a card
 * reloads just the gift packs, and the hall's currency bar is lifted.
 */
#include "ui/rewards/shop/ShopPanel.h"

#include "core/events/EventManager.h"
#include "engine/audio/AudioManager.h"
#include "ui/hall/HallNavigation.h"
#include "ui/rewards/gift_packs/ShopGiftNode.h"
#include "ui/rewards/shop/ShopBox.h"
#include "ui/rewards/shop/ShopPanelItem.h"

namespace Ember::Game::UINS {
namespace {

// Sized by the offers, so that offer and picture share an index.
constexpr std::array<std::string_view, Shop::goldOffers.size()> goldSpList{"icons/coin", "icons/coin_pile",
                                                                           "icons/coin_sack"};

}  // namespace

void ShopPanel::Awake() {
    frame = HallFrame();
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::Nono);
}

void ShopPanel::OnEnable() {
    EventManager::AddEvent(EventType::RefreshShopGift, *this, [this] { Refresh(); });
    frame->LiftCurrencyBar(true);
}

void ShopPanel::OnDisable() {
    EventManager::RemoveEvent(EventType::RefreshShopGift, *this);
    // Tested because the handle may be empty by the time the panel is disabled.
    if (frame) frame->LiftCurrencyBar(false);
}

void ShopPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
    shopGiftNode->Init();
    SetData();
    scroller->SetOffset(0);
    // Has to follow SetData, which decides whether each advert button is visible and so whether it
    // is reported.
    ReportAdverts(BehaviourType::Show);
}

void ShopPanel::Close() {
    ReportAdverts(BehaviourType::Colsed);
    UIBase::Close();
    // Played here rather than by the button, so it also sounds when opening a chest closes the
    // shop.
    AudioManager::PlaySound("Button-CancelClose");
}

void ShopPanel::SetData() {
    for (const auto& box : shopBoxArray) box->SetData();
    // The layout makes one card per offer, which keeps this index within both arrays.
    for (size_t i = 0; i < goldItemArray.size(); ++i) goldItemArray[i]->SetData(Shop::goldOffers[i], goldSpList[i]);
    Refresh();
}

void ShopPanel::Refresh() {
    const auto packs = UIHelper::GetShopGift();
    shopGiftNode->SetActive(!packs.empty());
    shopGiftNode->SetData(packs);
}

void ShopPanel::ReportAdverts(BehaviourType type) {
    for (const auto& box : shopBoxArray) box->ReportAdvert(type);
}

}  // namespace Ember::Game::UINS
