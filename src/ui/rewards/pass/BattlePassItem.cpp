/*
 * Fills the rows of the battle pass and claims single rewards. A row keeps its level and its two
 * rewards, and Refresh redraws them from the current state in BattlePassHelper. Pressing a
 * claimable reward claims it and sends BattlePassGetReward with the level. Enabled rows listen for
 * that event in two forms: with a level only the matching row redraws, without one every listening
 * row does.
 */
#include "ui/rewards/pass/BattlePassItem.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/rewards/ClaimFeedback.h"

namespace Ember::Game::UINS {

using namespace Theme;
using BattlePassHelper::Track;

void BattlePassRewardItem::Awake() {
    UIExtention::AddListenler(bgBtn, [this] { OnBgBtn(); });
}

void BattlePassRewardItem::SetData(const Reward& reward, int rowLevel) {
    level = rowLevel;
    // An empty reward hides the item and ends here, so the icon, name and button keep whatever
    // they showed before.
    if (!UIExtention::SetMyActive(Owner(), reward.rewardType != RewardType::None)) return;

    icon->Show(reward);
    if (reward.rewardType == RewardType::SkillPos) icon->numberTxt->SetNumber(reward.skillPos);
    icon->numberTxt->SetActive(reward.rewardType == RewardType::Coin || reward.rewardType == RewardType::Diamond ||
                               reward.rewardType == RewardType::Equip || reward.rewardType == RewardType::SkillPos);
    nameTxt->SetText(RewardName(reward));

    const ClaimState state = BattlePassHelper::StateOf(track, level);
    // Being reached and being claimable are separate: the colours and the grey look follow the
    // level alone, while the button and the light frame follow the claim state.
    const bool reached = BattlePassHelper::GetLevelAndExp().level >= level;
    icon->SetState(IconStateOf(state));
    icon->numberTxt->color = reached ? Palette::cream : Palette::lilac;
    nameTxt->color = reached ? Palette::cream : Palette::muted;
    ShowGreyed(Owner(), !reached);
    bgBtn->interactable = state == ClaimState::Claimable;
    lightFrame->SetActive(state == ClaimState::Claimable);
    // The lock marks the upgraded track until it is bought, but stays off a reward that has
    // already been claimed.
    lockImg->SetActive(track == Track::Upgraded && !BattlePassHelper::IsBuy() && state != ClaimState::Claimed);
}

void BattlePassRewardItem::OnBgBtn() {
    // A failed claim ends without a tip or an event. The event has to follow a successful claim,
    // because the row reads the new state when it redraws.
    if (!BattlePassHelper::Claim(track, level)) return;
    EventManager::Notice(EventType::BattlePassGetReward, level);
    ShowTip(Strings::Get("UI_ReciveSuccess"));
    CelebrateClaim(*this);
}

void BattlePassItem::OnEnable() {
    EventManager::AddEvent(EventType::BattlePassGetReward, *this, [this] { Refresh(); });
    EventManager::AddEvent<int>(EventType::BattlePassGetReward, *this, [this](int level) {
        if (level == rowLevel) Refresh();
    });
}

void BattlePassItem::OnDisable() {
    EventManager::RemoveEvent(EventType::BattlePassGetReward, *this);
}

void BattlePassItem::SetData(int index, const Reward& nomaldata, const Reward& updata) {
    // List indices start at 0 and levels at 1.
    rowLevel = index + 1;
    nomalData = nomaldata;
    upData = updata;
    Refresh();
}

void BattlePassItem::Refresh() {
    const auto [level, localExp, maxExp] = BattlePassHelper::GetLevelAndExp();
    const bool reached = level >= rowLevel;
    // Only the row just above the player's level is partly filled. At level 4 with 30 of 120 exp,
    // row 5 gets 0.25, rows 1 to 4 are full and row 6 is empty. The casts prevent an integer
    // division, which would give 0.
    const float partway = rowLevel == level + 1 ? static_cast<float>(localExp) / static_cast<float>(maxExp) : 0;

    // The rail comes from the row above, which the first row does not have.
    rail->SetActive(rowLevel > 1);
    levelPro->fillAmount = reached ? 1 : partway;
    levelImg->SetSprite(reached ? "ui/slot_gold" : "ui/slot");
    levelTxt->SetNumber(rowLevel);
    levelTxt->color = reached ? Palette::cream : Palette::muted;
    blueBg->SetActive(reached);
    violetBg->SetActive(reached);
    nomalReward->SetData(nomalData, rowLevel);
    upReward->SetData(upData, rowLevel);
}

}  // namespace Ember::Game::UINS
