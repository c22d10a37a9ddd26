/*
 * Runs a page whose two tabs share one area, with one list active at a time. Choosing a tab shows
 * its list and fills it afresh, and opening the page takes the same path as touching the first
 * tab.
 */
#include "ui/rewards/tasks/DailyTaskPanel.h"

#include "core/panels/UIExtention.h"
#include "ui/common/Theme.h"
#include "ui/hall/HallNavigation.h"
#include "ui/rewards/tasks/AchiveObj.h"
#include "ui/rewards/tasks/DailyObj.h"

namespace Ember::Game::UINS {

void DailyTaskPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
    UIExtention::AddListenler(
        TaskBtn, [this] { OnDailyBtn(); }, ButtonSound::HallDown);
    UIExtention::AddListenler(
        AchiveBtn, [this] { OnAchivementBtn(); }, ButtonSound::HallDown);
}

void DailyTaskPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUp, isLast);
    OnDailyBtn();
}

void DailyTaskPanel::Close() {
    UIBase::Close();
    ReturnToHall();
}

void DailyTaskPanel::OnDailyBtn() {
    // The tab is switched first, so the list is already active when it is filled. The other tab
    // keeps the same order.
    ShowTab(true);
    dailyObj->SetData();
}

void DailyTaskPanel::OnAchivementBtn() {
    ShowTab(false);
    achiveObj->Init();
}

void DailyTaskPanel::ShowTab(bool isDaily) {
    Theme::ShowSelected(TaskBtn, isDaily);
    Theme::ShowSelected(AchiveBtn, !isDaily);
    dailyObj->SetActive(isDaily);
    achiveObj->SetActive(!isDaily);
}

}  // namespace Ember::Game::UINS
