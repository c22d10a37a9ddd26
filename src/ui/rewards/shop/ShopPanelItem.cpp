/*
 * Sells gold for diamonds. SetData keeps the offer it displays, so a touch buys exactly what the
 * card shows; success brings the sound, gain and coin rain, and failure goes to RefuseForDiamonds,
 * which the chest cards use too.
 */
#include "ui/rewards/shop/ShopPanelItem.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "engine/audio/AudioManager.h"
#include "localization/Strings.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/rewards/rain/GoldRaffleParticPanel.h"

namespace Ember::Game::UINS {
namespace {

constexpr int rainMultiplier = 8;

}  // namespace

void ShopPanelItem::Awake() {
    UIExtention::AddListenler(
        buyBtn, [this] { OnBybtn(); }, ButtonSound::Nono);
}

void ShopPanelItem::SetData(const Shop::GoldOffer& newOffer, std::string_view icon) {
    offer = newOffer;
    iconImg->SetSprite(icon);
    getNumberTxt->SetNumber(offer.gold);
    buyNumberTxt->SetNumber(offer.diamonds);
}

void ShopPanelItem::OnBybtn() {
    // Nothing is celebrated unless the purchase went through.
    if (!Shop::BuyGold(offer)) return RefuseForDiamonds(*buyBtn);
    AudioManager::PlaySound("Button-ComfirmBig");
    Theme::Motion::Punch(iconImg).Play(*this);
    ShowGain(Currency::Gold, offer.gold);
    ShowRain(rainMultiplier, RainKind::Coins);
    // Makes the open shop reload its gift packs through ShopPanel::Refresh.
    EventManager::Notice(EventType::RefreshShopGift);
}

void RefuseForDiamonds(Button& button) {
    AudioManager::PlaySound("Denied");
    Theme::Motion::Refuse().Play(button);
    ShowTip(Strings::Get("UI_DiamondNoEnough"));
}

}  // namespace Ember::Game::UINS
