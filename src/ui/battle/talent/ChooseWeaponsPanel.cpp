/*
 * Lets the player pick the talent a run starts with. Open resets the choice, and SetData then
 * filters and sorts the talents, fits the window and reloads the list, whose filler hands each
 * cell its talent. A tapped cell sends itself as an event to the enabled cells: each sets its
 * frame by whether it is the sender, and the sender stores its index in SelectIndex, from which
 * OnConfirmBtn starts the run.
 */
#include "ui/battle/talent/ChooseWeaponsPanel.h"

#include <algorithm>

#include "core/data/GameDataSystem.h"
#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "core/save/SaveManager.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/common/RewardIcon.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

void ChooseWeaponsPanel::Awake() {
    UIExtention::AddListenler(confirmBtn, [this] { OnConfirmBtn(); });
    scroller->SetFiller<ChooseWeaponsItem>([this](ChooseWeaponsItem& cell, int index) {
        cell.Owner().name = "chooseWeaponItem" + std::to_string(index);
        cell.SetData(*talentDatas[index], index);
    });
}

void ChooseWeaponsPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
    // Must come before SetData, because cells read it as they are filled.
    SelectIndex = 0;
    confirmBtn->interactable = true;
    SetData();
}

void ChooseWeaponsPanel::SetData() {
    talentDatas = GameData().GetAllTalentDatas();
    // A talent tied to no achievement is always listed; the others need their internalID among the
    // unlocked ones.
    std::erase_if(talentDatas, [](const TalentData* talent) {
        return talent->achivement && !SaveNS::PlayerData().unlockedTalents.contains(talent->internalID);
    });
    // SelectIndex and the filler both count in this sorted order, so the list is reloaded only
    // afterwards. Talents with equal TalentIndex keep the order of the data.
    std::ranges::stable_sort(talentDatas, {}, &TalentData::TalentIndex);
    FitWindow();
    scroller->Reload(talentDatas.size());
}

void ChooseWeaponsPanel::OnConfirmBtn() {
    // Stops a second tap from starting the run again while the panel closes; Open turns the button
    // back on.
    confirmBtn->interactable = false;
    Close();
    BattleUIManager::instance->StartWith(*talentDatas.at(SelectIndex));
}

void ChooseWeaponsItem::Awake() {
    UIExtention::AddListenler(
        bgBtn, [this] { EventManager::Notice(EventType::WeaponsSelectItem, this); }, ButtonSound::ComfirmSmall);
}

void ChooseWeaponsItem::OnEnable() {
    EventManager::AddEvent<ChooseWeaponsItem*>(EventType::WeaponsSelectItem, *this,
                                               [this](const ChooseWeaponsItem* chosen) { OnBtnEvent(chosen); });
}

void ChooseWeaponsItem::OnDisable() {
    EventManager::RemoveEvent(EventType::WeaponsSelectItem, *this);
}

void ChooseWeaponsItem::SetData(const TalentData& data, int listIndex) {
    index = listIndex;
    SetLockStyle(isLock);
    // A cell filled after a choice has missed the event, so it takes its frame from the shared
    // index.
    frameImg->SetActive(index == ChooseWeaponsPanel::SelectIndex);
    talentImg->sprite = TalentSprite(data);
    titleTxt->SetText(data.GetName());
    desTxt->SetText(data.GetDescription());
    for (const auto& [icon, item] : {std::pair(weaponIconImg, data.weapon), {skillIconImg, data.passiveSkill}}) {
        icon->sprite = item ? item->sprite : nullptr;
        // Hides the whole slot around the icon, so that a talent without a weapon or skill leaves
        // no empty frame.
        icon->Owner().Parent()->SetActive(icon->sprite != nullptr);
    }
}

void ChooseWeaponsItem::OnBtnEvent(const ChooseWeaponsItem* chosen) {
    frameImg->SetActive(chosen == this);
    if (chosen != this) return;
    ChooseWeaponsPanel::SelectIndex = index;
    Owner().Get<Animator>()->Play("Chosen");
}

}  // namespace Ember::Game::UINS
