/*
 * Presents one sign-in day and claims it. The panel hands a card its record, the claim state
 * decides the card's look and whether it can be touched, and each reward gets a cell. A successful
 * claim goes back through the panel, so every card is redrawn from the new state.
 */
#include "ui/rewards/sign_in/SevenSignPanelItem.h"

#include "core/panels/ItemPool.h"
#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "progression/rewards/SignIn.h"
#include "ui/common/Palette.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/rewards/ClaimFeedback.h"
#include "ui/rewards/sign_in/SevenSignPanel.h"

namespace Ember::Game::UINS {

void SignRewardCell::SetData(const SiginDayReward& reward, ClaimState state) {
    icon->Show(reward);
    icon->SetState(IconStateOf(state));
    // The cell has its own label for the amount, so the icon's is hidden, after Show has set the
    // icon up.
    icon->numberTxt->SetActive(false);
    switch (reward.rewardType) {
        case RewardType::Coin:
        case RewardType::Diamond:
        // These rewards read as a plain amount; others show a name instead.
        case RewardType::Equip: return rewardNumberTxt->SetNumber(reward.rewardValue);
        case RewardType::SkillPos: return rewardNumberTxt->SetText(Strings::Get("UI_SkillPos"));
        default: return rewardNumberTxt->SetText(RewardName(reward));
    }
}

void SevenSignPanelItem::Awake() {
    UIExtention::AddListenler(bgBtn, [this] { OnBgBtn(); });
}

void SevenSignPanelItem::SetData(const SevenSignData& day) {
    // Only the address is kept, so the record must outlive the card or be replaced by another
    // SetData.
    sevenSignData = &day;
    const ClaimState state = SignIn::StateOf(day.Day);
    const bool claimable = state == ClaimState::Claimable;

    title->SetText(Strings::Get("UI_SiginDay", day.Day));
    title->color = claimable ? Theme::Palette::gold : Theme::Palette::cream;
    bgBtn->interactable = claimable;
    bgBtn->targetImage->SetSprite(claimable ? "ui/card_gold" : "ui/card");
    // Both outcomes are written, because SetData runs again on the same card after a claim.
    bgBtn->targetImage->color = state == ClaimState::Claimed ? claimedTint : Colors::white;
    UIExtention::SetLightInteractable(bgBtn, claimable);
    frameImg->SetActive(claimable);
    claimTag->SetActive(claimable);

    UIHelper::SetPool(rewardStructs, day.RewardList.size(), *rewardRow, Make<SignRewardCell>());
    // Relies on SetPool leaving no more cells than the day has rewards.
    for (size_t i = 0; i < rewardStructs.size(); ++i) rewardStructs[i]->SetData(day.RewardList[i], state);
}

void SevenSignPanelItem::OnBgBtn() {
    // Stops if the card was never filled or the claim is refused, before any message or effect.
    if (!sevenSignData || !SignIn::Claim(*sevenSignData)) return;
    Owner().GetInParents<SevenSignPanel>()->SetData();
    ShowTip(Strings::Get("UI_SiginTip"));
    CelebrateClaim(*this);
}

}  // namespace Ember::Game::UINS
