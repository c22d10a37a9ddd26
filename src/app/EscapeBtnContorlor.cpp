/*
 * Decides what a press of the back key does. Update passes it to the handler of the hall or the
 * battle, depending on which interface exists. Each handler first rules out the cases where the
 * key must do nothing, lets the panels on the persistent root take it, and only then acts on the
 * topmost panel of its own interface. RequestQuit keeps the time of the last press, which is the
 * only state held between presses.
 */
#include "app/EscapeBtnContorlor.h"

#include <ranges>

#include "core/publishing/AdAndPurchase.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Calendar.h"
#include "localization/Strings.h"
#include "ui/battle/BattleUIControlor.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/chest/OpenThreasureChest.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/battle/level_up/BattleLevelUpWindow.h"
#include "ui/battle/run_end/PlayerDiePanel.h"
#include "ui/battle/run_end/ResurrectionPanel.h"
#include "ui/battle/run_end/SettlementPanel.h"
#include "ui/battle/talent/ChooseWeaponsPanel.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/common/publishing/AdLoadingPanel.h"
#include "ui/common/publishing/AdvertOverlay.h"
#include "ui/common/publishing/CommentPanel.h"
#include "ui/common/publishing/QuitPanel.h"
#include "ui/hall/HallPanel.h"
#include "ui/hall/MainPanel.h"
#include "ui/hall/chest/OpenEquipChestPanel.h"
#include "ui/launch/ChangeLoadingPanel.h"

namespace Ember::Game::UINS {
namespace {

constexpr double secondPressSeconds = 2;

// True if at least one of the given panels is shown. The fold stops at the first that is.
template <class... Panels>
bool ShowsAny(PanelRegistry& controller) {
    return ((controller.GetUIIsShow<Panels>() == PanelStatus::Show) || ...);
}

/// Null when none is in sight. Floating messages do not count.
UIBase* TopmostPanel(const PanelRegistry& controller) {
    // Later children lie over earlier ones, so the search runs from the last to the first.
    // Children that are inactive or carry no UIBase are passed over.
    for (const SceneObject* child : controller.Owner().Children() | std::views::reverse) {
        auto* panel = child->Get<UIBase>();
        if (panel && child->ActiveSelf() && !child->Get<GetRewardPanel>()) return panel;
    }
    return nullptr;
}

/// One that is closing already is left to finish.
void Dismiss(UIBase& panel) {
    if (panel.IsShown()) panel.Close();
}

/// True when something over the scene has used up the key.
bool BackOnPersistentRoot() {
    PanelRegistry& root = *NotDestroyUIControlor::Instance;
    // An advert or a loading screen uses up the key without being closed, so nothing beneath it
    // reacts either. This comes before the check for closable panels, which therefore stay open
    // while one of these is up.
    if (ShowsAny<AdLoadingPanel, AdvertOverlay>(root) || ChangeLoadingPanel::Instance->IsRunning()) return true;
    if (!ShowsAny<CommentPanel, QuitPanel>(root)) return false;
    // Both are closed together, whichever of them is shown, so one press clears the persistent
    // root.
    PanelRegistry::CloseUIArray({root.GetUI<CommentPanel>(), root.GetUI<QuitPanel>()});
    return true;
}

}  // namespace

// The press is read once and offered to each interface that exists. With neither there, it has no
// effect.
void EscapeBtnContorlor::Update() {
    if (!Input::WasPressed(Key::Back)) return;
    if (UIControlor::Instance) BackInHall(*UIControlor::Instance);
    if (BattleUIControlor::Instance) BackInBattle(*BattleUIControlor::Instance);
}

void EscapeBtnContorlor::BackInHall(PanelRegistry& hall) {
    // BackOnPersistentRoot comes last because it may close panels as well as answer. The earlier
    // checks cut it off, so during the tutorial or while a chest opens the key closes nothing at
    // all.
    if (!GameGuideManager::PassHallGuide() || ShowsAny<OpenEquipChestPanel>(hall) || BackOnPersistentRoot()) return;
    UIBase* top = TopmostPanel(hall);
    if (!top) return;
    // The main panel and the hall panel are the ground floor of the hall: with one of them on top
    // there is nothing left to close, so the key asks to quit.
    top->Owner().Get<MainPanel>() || top->Owner().Get<HallPanel>() ? RequestQuit() : Dismiss(*top);
}

void EscapeBtnContorlor::BackInBattle(PanelRegistry& battle) {
    if (!GameGuideManager::PassFightGuide() || BackOnPersistentRoot()) return;
    // These panels wait for the player's decision, so the key must not close them, even when
    // another panel lies on top. The persistent root has been asked already, so a panel there can
    // still be closed above them.
    if (ShowsAny<BattleLevelUpWindow, PlayerDiePanel, ChooseWeaponsPanel, OpenThreasureChest, SettlementPanel,
                 ResurrectionPanel>(battle))
        return;
    UIBase* top = TopmostPanel(battle);
    if (!top) return;
    // The battle's main interface is a panel in the same list, told apart by its object's name.
    // Finding it on top means that no other panel is open, so the key pauses instead of closing
    // it.
    top->Owner().name == BattleUIManager::objectName ? BattleUIManager::instance->OnPauseBtn() : Dismiss(*top);
}

// Asks for two presses in quick succession. After a press at 10 seconds, one at 11.5 opens the
// exit dialog, while one at 12 is no longer below the limit, so it shows the tip again and starts
// a new wait.
void EscapeBtnContorlor::RequestQuit() {
    const DateTime now = Calendar::UtcNow();
    if (lastClickTime && (now - *lastClickTime).TotalSeconds() < secondPressSeconds) {
        Log::Info("退出游戏");
        return AdAndPurchase::ShowExitDialog();
    }
    lastClickTime = now;
    ShowTip(Strings::Get("UI_TipQuiteGame"));
}

}  // namespace Ember::Game::UINS
