// The display's side of the battle's panels.

#include <utility>

#include "engine/audio/AudioManager.h"
#include "ui/battle/BattleUIControlor.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/chest/ChestCardDesPanel.h"
#include "ui/battle/chest/OpenThreasureChest.h"
#include "ui/battle/chest/ThreasureChestArrow.h"
#include "ui/battle/display/TipPanel.h"
#include "ui/battle/display/WarningTipPanel.h"
#include "ui/battle/level_up/BattleLevelUpWindow.h"
#include "ui/battle/pause/PausePanel.h"
#include "ui/battle/run_end/PlayerDiePanel.h"
#include "ui/battle/run_end/ResurrectionPanel.h"
#include "ui/battle/run_end/ReturnConfrimPanel.h"
#include "ui/battle/run_end/SettlementPanel.h"
#include "ui/battle/talent/ChooseWeaponsPanel.h"
#include "ui/hall/settings/SettingPanel.h"
#include "ui/rewards/gift_edition/AfricaAbsourbPanel.h"
#include "ui/rewards/gift_edition/AfricaReBornPanel.h"

namespace Ember::Game::UINS {

// Looks the panel up by type in the PanelRegistry above this object on each call, and keeps
// nothing. The display must therefore sit below a registry, and a panel that is not registered
// fails here rather than at its first use.
template <class T>
T& BattleUIManager::Sibling() const {
    T* panel = Owner().GetInParents<PanelRegistry>()->GetUI<T>();
    Require(panel, "the battle scene has the panel");
    return *panel;
}

// Does nothing once the run is ending or while either revival panel is up, so that two windows
// never compete for the player. The window is opened first and filled afterwards.
void BattleUIManager::ShowLevelUpWindow(const Offer& offer) {
    if (dieWindowIsOpen || Sibling<ResurrectionPanel>().IsShown() || Sibling<AfricaReBornPanel>().IsShown()) return;
    mainBattlePart->SetActive(false);
    auto& levelUpWindow = Sibling<BattleLevelUpWindow>();
    levelUpWindow.Open(ShowType::None, false);
    levelUpWindow.SetupData(offer, false);
    AudioManager::PlaySound("RoleLevelUp");
}

// Undoes ShowLevelUpWindow, which had hidden mainBattlePart.
void BattleUIManager::CloseLevelUpWindow() {
    Sibling<BattleLevelUpWindow>().Close();
    mainBattlePart->SetActive(true);
}

// Hides mainBattlePart without a matching method here: OpenThreasureChest::Close shows it again.
void BattleUIManager::ShowChestPanel() {
    if (dieWindowIsOpen) return;
    mainBattlePart->SetActive(false);
    Sibling<OpenThreasureChest>().Open(ShowType::None, false);
}

void BattleUIManager::ChangeChestTime(float dt) {
    // A level gained in the same frame is chosen first, over the chest, whose offer waits for the player.
    auto& chest = Sibling<OpenThreasureChest>();
    if (chest.IsShown() && !Sibling<BattleLevelUpWindow>().IsShown()) chest.ReduceTime(dt);
}

// A null item is allowed, and isGold then decides between gold and diamonds.
void BattleUIManager::OpenChestCardDesPanel(const ItemData* item, bool isGold) {
    auto& panel = Sibling<ChestCardDesPanel>();
    panel.Open(ShowType::None, false);
    panel.SetData(item, isGold);
}

// The update system asks again on later updates while the hero is at 0 health with a revival left,
// so a refusal during a level choice only postpones the panel.
void BattleUIManager::OpenResurrenctionPanel() {
    if (!Sibling<BattleLevelUpWindow>().IsShown()) Sibling<ResurrectionPanel>().Open(ShowType::None, false);
}

void BattleUIManager::OpenReturnConfrimPanel() {
    Sibling<ReturnConfrimPanel>().Open(ShowType::None, false);
}

// The flag makes this a single event, although the update system may call it repeatedly. A level
// choice that is still open holds it back.
void BattleUIManager::ShowDieWindow() {
    if (dieWindowIsOpen || Sibling<BattleLevelUpWindow>().IsShown()) return;
    dieWindowIsOpen = true;
    AudioManager::StopAllPlaylists();
    mainBattlePart->SetActive(false);
    // The update system stops before its own SetArrowGuide once dieWindowIsOpen is set, so the
    // emptied list has to be passed on here or the arrows would keep their last targets.
    posList.clear();
    SetArrowGuide();
    Sibling<PlayerDiePanel>().Open(ShowType::None, false);
}

// Asks the panel's object, since dieWindowIsOpen stays true after CloseDieWindow.
bool BattleUIManager::IsDisplayingDieWindow() const {
    return Sibling<PlayerDiePanel>().Owner().ActiveSelf();
}

// Only the first call acts. It leaves dieWindowIsOpen set, so the update system goes on skipping
// the rest of the battle's display.
void BattleUIManager::CloseDieWindow() {
    if (std::exchange(dieWindowIsClose, true)) return;
    mainBattlePart->SetActive(true);
    Sibling<PlayerDiePanel>().Close();
}

void BattleUIManager::ShowSettlementPanel() {
    auto& settlement = Sibling<SettlementPanel>();
    // The run is handed over before Open, so that the panel has it from the moment it is shown.
    settlement.run = Sibling<PlayerDiePanel>().Run();
    settlement.Open(ShowType::None, false);
}

bool BattleUIManager::IsSettlementShown() const {
    return Sibling<SettlementPanel>().IsShown();
}

void BattleUIManager::SetArrowGuide() {
    // The arrow is searched for below the display's parent on first use and then kept, as this
    // runs on every update of a live battle.
    if (!threasureChestArrow) threasureChestArrow = Owner().Parent()->GetInChildren<ThreasureChestArrow>();
    threasureChestArrow->SetPos(posList);
}

void BattleUIManager::ShowChooseWeaponPanel() {
    Sibling<ChooseWeaponsPanel>().Open(ShowType::None, false);
}

void BattleUIManager::OnPauseBtn() {
    Sibling<PausePanel>().Open(ShowType::None, false);
}

void BattleUIManager::ShowSettingPanel() {
    Sibling<SettingPanel>().Open(ShowType::None, false);
}

void BattleUIManager::OpenAfricalAbsourbPanle() {
    Sibling<AfricaAbsourbPanel>().Open(ShowType::None, false);
}

void BattleUIManager::OpenWaringTipPanel(EnemySpawnerData::WarningType warningType) {
    // This panel belongs to the display's own layout and comes from its field, not from the
    // registry. The type of the argument picks the overload.
    warningTipPanel->Open<WarningTipPanel>(ShowType::None, false).SetData(warningType);
}

void BattleUIManager::OpenWaringTipPanel(EnemySpawnerData::SpecialType specialType) {
    warningTipPanel->Open<WarningTipPanel>(ShowType::None, false).SetData(specialType);
}

void BattleUIManager::ShowEquipTip(const EquipData& equip) {
    tipPanel->ShowEquipTip(equip);
}

}  // namespace Ember::Game::UINS
