/*
 * Offers a revive when the player has died, or passes straight on to the end of the run. Open
 * decides between the two from the free revives left and the day of the last one. Reborn spends a
 * revive and asks the battle to resurrect the player; Abandon shows the die window instead.
 */
#include "ui/rewards/gift_edition/AfricaReBornPanel.h"

#include "core/panels/UIControlor.h"
#include "core/panels/UIExtention.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "localization/Strings.h"
#include "progression/rewards/Today.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/BattleUIUpdateSystem.h"
#include "ui/battle/level_up/BattleLevelUpWindow.h"
#include "ui/battle/run_end/PlayerDiePanel.h"
#include "ui/battle/run_end/SettlementPanel.h"
#include "ui/rewards/gift_edition/AfricaGiftBagPanel.h"

namespace Ember::Game::UINS {
namespace {

constexpr int advertRevivesPerDay = 1;

template <class... Panels>
bool AreAllHidden(PanelRegistry& registry) {
    // Each panel must report exactly Hide; a single one in another status makes the result false.
    return ((registry.GetUIIsShow<Panels>() == PanelStatus::Hide) && ...);
}

}  // namespace

void AfricaReBornPanel::Awake() {
    using UIExtention::AddListenler;
    AddListenler(freeBtn, [this] { Reborn(); });
    AddListenler(adBtn, [] { Log::Warning("此点是不会运行的,如果输出了此句话则需要排查"); });
    AddListenler(giftBtn, [] { AfricaGiftBagPanel::OpenFrom(AfricaGiftBagPanel::GiftOpenType::PlayerIsDie); });
    AddListenler(
        abandomBtn, [this] { Abandon(); }, ButtonSound::ComfirmSmall);
}

void AfricaReBornPanel::Open(ShowType, bool isLast) {
    BattleUIManager& display = *BattleUIManager::instance;
    const bool isSameDay = IsToday(SaveNS::PlayerData().AfrialRebornTime, Calendar::UtcNow());
    // With no revive left and one taken today, the run ends. With one left, the day does not
    // matter.
    if (display.freeRebornTime <= 0 && isSameDay) return display.ShowDieWindow();

    PanelRegistry& panels = *Owner().GetInParents<PanelRegistry>();
    if (IsShown() || !AreAllHidden<PlayerDiePanel, SettlementPanel, BattleLevelUpWindow>(panels)) return;
    UIBase::Open(ShowType::Fade, isLast);
    SetData(display.freeRebornTime);
}

void AfricaReBornPanel::SetData(int freeRebornTime) {
    const bool isFree = freeRebornTime > 0;
    freeBtn->SetActive(isFree);
    adBtn->SetActive(!isFree);
    freeTimeTxt->SetText(Strings::Get("UI_RefreshTime", isFree ? freeRebornTime : advertRevivesPerDay));
}

void AfricaReBornPanel::Reborn() {
    // From 1 this falls to 0, so another death on the same day ends the run.
    --BattleUIManager::instance->freeRebornTime;
    BattleUIUpdateSystem::Get().needResurrection = true;
    // Written in UTC, as Open compares it, and saved at once so that the day's revive still counts
    // after a restart.
    SaveNS::PlayerData().AfrialRebornTime = Calendar::UtcNow().ToString();
    SaveNS::SaveManager::Instance().SaveData();
    Close();
}

void AfricaReBornPanel::Abandon() {
    BattleUIManager::instance->ShowDieWindow();
    Close();
}

}  // namespace Ember::Game::UINS
