/*
 * Refreshes the hall's red dots on a beat while the main UI is on. InMainUI arms the timer,
 * OnUpdate adds up frame time and calls RefreshDots when the beat has passed, and OutMainUI stops
 * it.
 */
#include "ui/hall/MainUISystem.h"

#include "progression/PowerUps.h"
#include "progression/character/Equipment.h"
#include "progression/character/Roles.h"
#include "progression/rewards/DailyTasks.h"
#include "progression/rewards/Shop.h"
#include "progression/rewards/SignIn.h"
#include "ui/hall/HallNavigation.h"

namespace Ember {
namespace {

using namespace Game::UINS;

constexpr float beatSeconds = 0.5f;

void RefreshDots(HallPanel& hall) {
    hall.SetAttributeRedPoint(PowerUps::CanBuyAny());
    hall.SetDailyTaskRedPoint(DailyTasks::HasClaimable());
    // The two dots above are set even while the hall panel is not shown.
    if (!hall.IsShown()) return;
    hall.SetRoleRedPoint(Roles::HasAffordable() || Equipment::HasRaisable());
    hall.SetSiginPoint(SignIn::HasClaimable());
    hall.SetShopPoint(Shop::IsWorthAVisit());
    hall.RefreshLimitGiftTime();
    hall.RefreshMonthCardRedPoint();
    hall.RefreshBattlePassRedPoint();
}

}  // namespace

MainUISystem& MainUISystem::Instance() {
    return World::Default()->GetSystem<MainUISystem>();
}

void MainUISystem::InMainUI() {
    InMainUiScene = true;
    // A full beat in advance: a next frame of 0.016 seconds gives 0.516, which passes the test in
    // OnUpdate.
    time = beatSeconds;
}

void MainUISystem::OnUpdate() {
    if (!InMainUiScene) return;
    time += Time().deltaTime;
    if (time <= beatSeconds) return;
    time = 0;
    if (UIControlor::Instance) RefreshDots(Hall());
}

}  // namespace Ember
