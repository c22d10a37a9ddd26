/*
 * Shows how full the piggy bank is and breaks it after an advert. Both buttons lead to OnBreakBtn,
 * with 1 or 2 as the multiple of the capacity to pay. SetData reads the saved amount anew each
 * time, so it is called again after a break.
 */
#include "ui/rewards/piggy_bank/PiggyBankBlock.h"

#include <fmt/core.h>

#include "core/save/SaveManager.h"
#include "localization/Strings.h"
#include "progression/rewards/PiggyBank.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/hall/HallNavigation.h"
#include "ui/rewards/ClaimFeedback.h"
#include "ui/rewards/rain/GoldRaffleParticPanel.h"

namespace Ember::Game::UINS {
namespace {

constexpr int smallRain = 3, largeRain = 5;

}  // namespace

using PiggyBank::capacity;

void PiggyBankBlock::Awake() {
    UIExtention::AddListenler(nomalBuyBtn->button, [this] { OnBreakBtn(*nomalBuyBtn, 1, smallRain); });
    UIExtention::AddListenler(upBuy->button, [this] { OnBreakBtn(*upBuy, 2, largeRain); });
}

void PiggyBankBlock::SetData() {
    // Clamping keeps the bar and the number between 0 and the capacity, even if the saved value
    // lies outside.
    const int saved = std::clamp(SaveNS::PlayerData().PiggyBankDimond, 0, capacity);
    dimondsPro->fillAmount = static_cast<float>(saved) / capacity;
    savedTxt->SetNumber(saved);
    maxDimondNumber->SetNumber(capacity);
    fullLight->SetActive(PiggyBank::IsFull());
    // The layout opens these brackets.
    nomalNumberPrice->SetText(fmt::format("{})", capacity));
    upNumberPrice->SetText(fmt::format("{})", 2 * capacity));
}

void PiggyBankBlock::ReportShown() {
    nomalBuyBtn->ReportShown();
    upBuy->ReportShown();
}

void PiggyBankBlock::ReportClosed() {
    nomalBuyBtn->ReportClosed();
    upBuy->ReportClosed();
}

void PiggyBankBlock::OnBreakBtn(AdvertButton& advert, int times, int rainMultiplier) {
    // Fullness is checked before the advert is requested, so the player does not watch one for a
    // bank that cannot be broken yet.
    if (!PiggyBank::IsFull()) {
        ShowTip(Strings::Get("UI_PiggyBackReciveTip"));
        Theme::Motion::Refuse(piggyImg).Play(*this);
        return;
    }
    // The numbers are captured by value because the callback may run after this method has
    // returned.
    advert.Request([this, times, rainMultiplier] {
        // Breaking can still fail at this point; then no rain, gain or celebration is shown.
        if (!PiggyBank::Break(times)) return;
        ShowRain(rainMultiplier, RainKind::Diamonds);
        ShowGain(Currency::Dimond, times * capacity);
        CelebrateClaim(*piggyImg);
        SetData();
        Hall().RefreshPiggyBackBtn();
    });
}

}  // namespace Ember::Game::UINS
