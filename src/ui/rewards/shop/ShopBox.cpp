/*
 * Runs the cards of the shop that give a chest or diamonds. A chest card can be paid for with
 * diamonds or an advert, and both ways end in OpenBox; the diamond card only pays out after an
 * advert. Update calls SetData about once a second, which keeps the advert countdown current.
 */
#include "ui/rewards/shop/ShopBox.h"

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Clock.h"
#include "localization/Strings.h"
#include "progression/TemporaryValue.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/chest/OpenEquipChestPanel.h"
#include "ui/rewards/shop/BoxOpenDesPanel.h"
#include "ui/rewards/shop/ShopPanel.h"
#include "ui/rewards/shop/ShopPanelItem.h"

namespace Ember::Game::UINS {

using SaveNS::SaveManager;

void ShopBox::Awake() {
    // The diamond card leaves here because its layout binds no desBtn, adTxt or adHaveTime, and
    // its buyBtn is the advert button itself.
    if (!SellsChest()) return adBtn->OnWatched([this] { PlayVideoFinished(); });

    adBtn->OnWatched([this] {
        if (const auto rolled = Shop::TakeAdvertChest(Chest())) OpenBox(*rolled);
    });
    UIExtention::AddListenler(buyBtn, [this] { OnBuyBtn(); });
    UIExtention::AddListenler(desBtn, OpenOver<BoxOpenDesPanel>);
    desBtn->SetActive(TemporaryValue::IsIOSCheck);
}

void ShopBox::Update() {
    time -= Time().deltaTime;
    if (time > 0) return;
    // Starts a full interval again instead of carrying over the overshoot, so a long frame causes
    // one refresh, not several.
    time = refreshSeconds;
    SetData();
}

void ShopBox::SetData() {
    if (SellsChest()) ShowQuota();
    priceText->SetText(fmt::format("x{}", DimondNumber));
    SaveManager::Instance().SaveData();
}

void ShopBox::ShowQuota() {
    // Must come before the quota is read, or the card would show the previous day's count.
    Shop::ResetQuotaOnNewDay(Chest());
    const Shop::AdvertQuota quota = Shop::QuotaOf(Chest());
    adBtn->available = quota.IsAvailable();
    // With no adverts left the button disappears; while one is merely waiting it stays, showing
    // the countdown in place of the free label.
    adBtn->SetActive(quota.left > 0);
    adTxt->SetText(quota.waitSeconds > 0 ? GetTimeSpan(static_cast<int>(quota.waitSeconds)) : Strings::Get("UI_Free"));
    adHaveTime->SetText(Strings::Get("UI_ResidueDegree", quota.left));
}

std::string ShopBox::GetTimeSpan(int seconds) {
    constexpr int longestInSeconds = 360;
    // For 3725 seconds this is 62 % 60 = 2, shown as "01h02m". Exactly 360 seconds still reads
    // "06:00".
    const int minutes = seconds / 60 % 60;
    return seconds > longestInSeconds ? fmt::format("{:02}h{:02}m", seconds / 3600, minutes)
                                      : fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

void ShopBox::ReportAdvert(BehaviourType type) const {
    using enum BehaviourTrack;
    // Indexed by BoxType, so the order must follow that enum.
    constexpr std::array trackOfType{Mall_SilverChestBtn, Mall_GoldChestBtn, Mall_DiamondBtn_250};
    // ShowQuota hides the button when the quota is spent, so the card needs its SetData before
    // this test means anything.
    if (adBtn->Owner().ActiveSelf()) AdAndPurchase::KestrowSDKTrack(trackOfType[static_cast<size_t>(boxType)], type);
}

void ShopBox::OnBuyBtn() {
    const auto rolled = Shop::BuyChest(Chest(), DimondNumber);
    if (!rolled) return RefuseForDiamonds(*buyBtn);
    EventManager::Notice(EventType::RefreshShopGift);
    OpenBox(*rolled);
}

void ShopBox::OpenBox(const RolledChest& rolled) {
    // The shop closes first, which also sends its closing advert reports, and then the chest opens
    // over the hall.
    PanelOfHall<ShopPanel>().Close();
    PanelOfHall<OpenEquipChestPanel>().OverOpen(rolled, /*isShoppanel=*/true);
}

void ShopBox::PlayVideoFinished() {
    // Pays the same constant that the layout passes as DimondNumber, so the amount shown and the
    // amount paid agree.
    SaveManager::Instance().TryChangeDimonds(Shop::diamondsPerAdvert);
    ShowGain(Currency::Dimond, Shop::diamondsPerAdvert);
    EventManager::Notice(EventType::RefreshShopGift);
}

}  // namespace Ember::Game::UINS
