/*
 * Runs the battle pass window: the level header, the list of rows, the advert that unlocks the
 * upgraded track and the button that claims everything. Awake loads the reward lists once and
 * hands them to the rows through the list's filler; SetData redraws the header and reloads the
 * list. Changes that may touch many rows are announced with BattlePassGetReward without a level,
 * so that each listening row redraws.
 */
#include "ui/rewards/pass/BattlePassPanel.h"

#include <fmt/core.h>

#include "core/events/EventManager.h"
#include "localization/Strings.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/hall/HallNavigation.h"
#include "ui/rewards/ClaimFeedback.h"
#include "ui/rewards/pass/BattlePassItem.h"

namespace Ember::Game::UINS {

void BattlePassPanel::Awake() {
    UIExtention::AddListenler(
        returnBtn, [this] { Close(); }, ButtonSound::CancalClose);
    UIExtention::AddListenler(oneKeyGetBtn, [this] { OnOneKeyGetBtn(); });
    buyBtn->OnWatched([this] { PlayVideoComplete(); });
    // Both forms of the event are needed: a single reward sends its level, while unlocking and
    // claiming all send none.
    EventManager::AddEvent(EventType::BattlePassGetReward, *this, [this] { ShowWhetherClaimable(); });
    EventManager::AddEvent<int>(EventType::BattlePassGetReward, *this, [this](int) { ShowWhetherClaimable(); });

    rewards = BattlePassHelper::GetAllRewardList();
    // The filler reads both lists with the same index, so they must be equally long. With 30
    // normal and 28 upgraded rewards, two default ones are added; surplus upgraded rewards would
    // be cut.
    rewards.up.resize(rewards.nomal.size());
    scrollor->SetFiller<BattlePassItem>(
        [this](BattlePassItem& row, int index) { row.SetData(index, rewards.nomal[index], rewards.up[index]); });
}

void BattlePassPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::Fade, isLast);
    if (!BattlePassHelper::IsBuy()) buyBtn->ReportShown();
    SetData();
}

void BattlePassPanel::Close() {
    buyBtn->ReportClosed();
    UIBase::Close();
    Hall().SetBoxBtn();
}

void BattlePassPanel::SetData() {
    const auto [level, localExp, maxExp] = BattlePassHelper::GetLevelAndExp();
    levelTxt->SetNumber(level);
    expProTxt->SetText(fmt::format("{}/{}", localExp, maxExp));
    expProImg->fillAmount = static_cast<float>(localExp) / static_cast<float>(maxExp);
    RemainTime->SetText(Strings::Get("UI_TimeRemainDay", std::max(BattlePassHelper::GetRemainTimeDay().Days(), 0)));
    buyBtn->SetActive(!BattlePassHelper::IsBuy());
    ShowWhetherClaimable();

    scrollor->Reload(rewards.nomal.size());
    // The row of level 7 has index 6. The jump follows Reload, which gives the list its row count.
    scrollor->JumpTo(level - 1, 0.5f);
}

void BattlePassPanel::PlayVideoComplete() {
    // Unlocking comes first, because SetData reads IsBuy to hide the button and the rows read it
    // to remove their locks.
    BattlePassHelper::Unlock();
    buyBtn->Withdraw();
    SetData();
    EventManager::Notice(EventType::BattlePassGetReward);
    CelebrateClaim(*upTrackTxt);
}

void BattlePassPanel::OnOneKeyGetBtn() {
    // False means that nothing was claimed, so the button only plays its refusal and no event goes
    // out.
    if (!BattlePassHelper::ClaimAll()) {
        Theme::Motion::Refuse(oneKeyGetBtn).Play(*this);
        return;
    }
    ShowTip(Strings::Get("UI_ReciveSuccess"));
    EventManager::Notice(EventType::BattlePassGetReward);
    CelebrateClaim(*oneKeyGetBtn);
}

void BattlePassPanel::ShowWhetherClaimable() {
    Theme::ShowGreyed(oneKeyGetBtn->Owner(), !BattlePassHelper::IsHaveCanReward());
}

}  // namespace Ember::Game::UINS
