/*
 * Fills the list of daily tasks and carries out a touch on a row. The list stores the sorted
 * records and hands them out by index; a row remembers its record and draws itself from the task's
 * claim state. A touch claims the task, shows what was gained and redraws that row alone, so the
 * order of the list does not change under the player's finger.
 */
#include "ui/rewards/tasks/DailyObj.h"

#include <fmt/core.h>

#include "core/panels/UIExtention.h"
#include "localization/CompositeFormat.h"
#include "progression/rewards/BattlePassHelper.h"
#include "progression/rewards/DailyTasks.h"
#include "ui/common/Palette.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/rewards/ClaimFeedback.h"
#include "ui/rewards/rain/GoldRaffleParticPanel.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

constexpr int rainMultiplier = 7;

// Puts the task's target into its description. When formatting yields nothing, the raw description
// is shown instead.
std::string DescriptionOf(const DailyTaskData& task) {
    using namespace Orvik::LocalizationNS;
    return CompositeFormat(task.GetDescribe(), std::array{FormatArgument(task.taskTarget)})
        .value_or(task.GetDescribe());
}

// Coins and diamonds get the rain and the gain display; other kinds of reward leave here without
// either.
void ShowPayout(const Reward& reward) {
    const bool isGold = reward.rewardType == RewardType::Coin;
    if (!isGold && reward.rewardType != RewardType::Diamond) return;
    ShowRain(rainMultiplier, isGold ? RainKind::Coins : RainKind::Diamonds);
    ShowGain(isGold ? Currency::Gold : Currency::Dimond, reward.rewardValue);
}

}  // namespace

void DailyObj::SetData() {
    // The filler looks records up by index after this method has returned, so they are kept in a
    // field and replaced before the reload.
    tasks = DailyTasks::InShownOrder();
    scrollor->SetFiller<DailyTaskItem>([this](DailyTaskItem& row, int index) { row.SetData(*tasks[index]); });
    scrollor->Reload(tasks.size());
}

void DailyTaskItem::Awake() {
    UIExtention::AddListenler(bgBtn, [this] { OnBgBtn(); });
}

void DailyTaskItem::SetData(const DailyTaskData& task) {
    // The row keeps a pointer, not a copy, because a later touch needs the record again. The
    // record must outlive the row's use of it.
    data = &task;
    const ClaimState state = DailyTasks::StateOf(task);
    const bool finished = state != ClaimState::Locked;
    const bool claimable = state == ClaimState::Claimable;

    nameTxt->SetText(task.GetName());
    desTxt->SetText(DescriptionOf(task));

    // A finished task shows its whole target, such as 5/5 with a full bar, without asking for the
    // counter. A locked one at 2 of 5 fills the bar to 0.4.
    const int progress = finished ? task.taskTarget : DailyTasks::ProgressOf(task);
    proTxt->SetText(fmt::format("{}/{}", progress, task.taskTarget));
    proImg->fillAmount = finished ? 1 : static_cast<float>(progress) / static_cast<float>(task.taskTarget);
    proImg->color = finished ? Palette::green : Palette::gold;

    rewardIcon->Show(task);
    rewardIcon->SetState(IconStateOf(state));
    battlePassRewardExp->SetText(fmt::format("+{}", task.battlePassExp));
    battlePassRewardExp->color = claimable ? Palette::green : Palette::gold;
    battlePassDoubleImg->SetActive(BattlePassHelper::IsBuy());

    bgBtn->interactable = claimable;
    bgBtn->targetImage->SetSprite(claimable ? "ui/card_gold" : "ui/card");
    bgBtn->targetImage->color = state == ClaimState::Claimed ? claimedTint : Colors::white;
    claimTag->SetActive(claimable);
}

void DailyTaskItem::OnBgBtn() {
    if (DailyTasks::Claim(*data)) {
        ShowPayout(*data);
        CelebrateClaim(*rewardIcon);
    }
    // Redraws after a refused claim too, so that the row shows the task's present state either
    // way.
    SetData(*data);
}

}  // namespace Ember::Game::UINS
