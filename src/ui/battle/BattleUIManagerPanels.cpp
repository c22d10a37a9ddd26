// The display's side of the battle's panels.

#include "engine/audio/AudioManager.h"
#include "ui/battle/BattleUIControlor.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/display/TipPanel.h"
#include "ui/battle/display/WarningTipPanel.h"
#include "ui/battle/talent/ChooseWeaponsPanel.h"

namespace Ember::Game::UINS {

template <class T>
T& BattleUIManager::Sibling() const {
    T* panel = Owner().GetInParents<PanelRegistry>()->GetUI<T>();
    Require(panel, "the battle scene has the panel");
    return *panel;
}

void BattleUIManager::ShowDieWindow() {
    if (dieWindowIsOpen) return;
    dieWindowIsOpen = true;
    AudioManager::StopAllPlaylists();
    mainBattlePart->SetActive(false);
}

bool BattleUIManager::IsSettlementShown() const {
    return false;
}

void BattleUIManager::SetArrowGuide() {}

void BattleUIManager::ShowChooseWeaponPanel() {
    Sibling<ChooseWeaponsPanel>().Open(ShowType::None, false);
}

void BattleUIManager::OnPauseBtn() {}

void BattleUIManager::ShowSettingPanel() {}

void BattleUIManager::OpenWaringTipPanel(EnemySpawnerData::WarningType warningType) {
    warningTipPanel->Open<WarningTipPanel>(ShowType::None, false).SetData(warningType);
}

void BattleUIManager::OpenWaringTipPanel(EnemySpawnerData::SpecialType specialType) {
    warningTipPanel->Open<WarningTipPanel>(ShowType::None, false).SetData(specialType);
}

void BattleUIManager::ShowEquipTip(const EquipData& equip) {
    tipPanel->ShowEquipTip(equip);
}

}  // namespace Ember::Game::UINS
