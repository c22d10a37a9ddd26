/*
 * Reports a finished run and offers a bonus on its takings. Open books the settlement from run,
 * then fills the sections from that record, the items of the battle and the saved stat levels. A
 * watched advert leads to OnBonusWatched, which rolls a multiplier, pays it through RunEnd and
 * raises the reward lines already in sight. OnDoneBtn leaves for the main menu without calling
 * Close itself, and therefore reports the advert button as closed on its own.
 */
#include "ui/battle/run_end/SettlementPanel.h"

#include <fmt/format.h>

#include "core/data/GameDataSystem.h"
#include "core/panels/ItemPool.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "localization/Strings.h"
#include "progression/TemporaryValue.h"
#include "progression/character/Roles.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/RunAccess.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/common/AdvertButton.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using SaveNS::PlayerData;

void RewardItem::SetData(const Reward& reward) {
    number = reward.rewardValue;
    icon->Show(reward);
    icon->numberTxt->SetActive(true);
    doubleImg->SetActive(false);
}

void RewardItem::Multiply(int times) {
    constexpr float seconds = 0.6f;
    timesTxt->SetText(fmt::format("×{}", times));
    doubleImg->SetActive(true);
    // Counts up from the plain amount, so 300 at ×3 runs to 900. The field number keeps the 300.
    Tween::Count(icon->numberTxt, {static_cast<float>(number), static_cast<float>(number * times)}, seconds)
        .Then(Theme::Motion::Punch(icon))
        .Play(*this);
}

void SettlementPanel::Awake() {
    doubleBtn->OnWatched([this] { OnBonusWatched(); });
    UIExtention::AddListenler(
        doneBtn, [this] { OnDoneBtn(); }, ButtonSound::Complent);
    UIExtention::AddListenler(
        achiveParentBtn, [this] { achiveParentBtn->SetActive(false); }, ButtonSound::CancalClose, false);
}

void SettlementPanel::Open(ShowType, bool isLast) {
    // Keeps a second call from booking the settlement again while the panel is up.
    if (IsShown()) return;
    UIBase::Open(ShowType::Fade, isLast);
    RunEnd::BookSettlement(run);
    if (GameGuideManager::PassHallGuide()) ++TemporaryValue::GameOverTime;

    ShowSummary();
    ShowRole();
    ShowItems();
    ShowPowerUps();
    ShowTakings();
    doubleBtn->ReportShown();
}

void SettlementPanel::Close() {
    doubleBtn->ReportClosed();
    UIBase::Close();
}

void SettlementPanel::ShowSummary() {
    // The record must carry a map, whereas its talent may be null.
    mapImg->sprite = run.map->icon;
    mapNameTxt->SetText(run.map->GetName());
    // 754 seconds read 12:34. Minutes don't turn into hours, so 3700 seconds read 61:40.
    timeTxt->SetText(fmt::format("{:02}:{:02}", run.survivalSeconds / 60, run.survivalSeconds % 60));
    killTxt->SetNumber(static_cast<long long>(run.killEnemy));
    goldTxt->SetNumber(run.gold);
}

void SettlementPanel::ShowRole() {
    const RoleData* role = Roles::InUse();
    // Without a role in use the first one in the data stands in, where PlayerDiePanel hides the
    // picture instead.
    if (!role) role = GameData().GetAllRoleDatas().at(0);
    roleImg->sprite = role->icon;
    roleNameTxt->SetText(role->GetName());
    levelTxt->SetText(Strings::Get("UI_ArrivieLevel", run.lastLevel));

    // A null item puts the slot in its no-data state. Without a talent both slots get null.
    const auto show = [](WeaponSkillItem& slot, const ItemData* item) {
        item ? slot.SetData(*item, 0, true) : slot.SetEndNoData();
    };
    show(*suitArray[0], run.talent ? run.talent->weapon : nullptr);
    show(*suitArray[1], run.talent ? run.talent->passiveSkill : nullptr);
}

void SettlementPanel::ShowItems() {
    // The two filters are opposites, so each item lands in exactly one of the rows.
    weaponList->Show(Gameplay().GetAddItem(), [](const ItemData& item) { return item.isWeapon; });
    skillList->Show(Gameplay().GetAddItem(), [](const ItemData& item) { return !item.isWeapon; });
}

void SettlementPanel::ShowPowerUps() {
    const auto& levels = PlayerData().unlockedPropertys;
    RecordList<PropertyData> bought = GameData().GetAllPropertyDatas(false);
    // Levels are kept by the kind of stat. One that a reward unlocked shows at level 0.
    const auto key = [](const PropertyData* stat) { return static_cast<int>(stat->propertyType); };
    std::erase_if(bought, [&](const PropertyData* stat) { return !levels.contains(key(stat)); });

    // At least one slot is made, so that a player without any stats sees a single no-data slot
    // rather than a bare heading.
    UIHelper::SetPool(attributeList, std::max<size_t>(bought.size(), 1), *attributeParent,
                      Make<WeaponSkillItem>(slotSize));
    if (bought.empty()) attributeList[0]->SetEndNoData();
    // The lookup with at() finds every key, because stats without a saved level were erased above.
    for (size_t i = 0; i < bought.size(); ++i) attributeList[i]->SetData(*bought[i], levels.at(key(bought[i])));
}

void SettlementPanel::ShowTakings() {
    constexpr float interval = 0.1f;
    std::vector<Reward> takings{{.rewardType = RewardType::Coin, .rewardValue = run.gold}};
    for (const auto& [equip, pieces] : run.equipFrameDic)
        takings.push_back({.rewardType = RewardType::EquipFrameDrop, .rewardValue = pieces, .equpData = equip});

    // The loop runs over the lines that the layout made, not over the takings. Coins and two kinds
    // of equipment fill the first three lines, and the rest are hidden.
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        rewardItems[i]->SetActive(i < takings.size());
        if (i >= takings.size()) continue;
        rewardItems[i]->SetData(takings[i]);
        // Counting from 3 makes the first line pop in after 0.3 seconds, the next after 0.4, and
        // so on.
        Theme::Motion::PopIn(rewardItems[i], interval * static_cast<float>(i + 3)).Play(*this);
    }
    // The bonus hangs on the gold alone: a run that brought equipment but no gold doesn't offer
    // it.
    doubleBtn->SetActive(run.gold != 0);
}

void SettlementPanel::OnBonusWatched() {
    // Hidden before anything is paid, so that the same run can't be multiplied twice from here.
    doubleBtn->SetActive(false);
    const int times = RunEnd::RollBonus();
    // Payment and display take the same roll. What comes back are the achievements to show as
    // cards; if there are none, their page stays hidden.
    const RecordList<AchivementData> reached = RunEnd::PayBonus(run, times);

    AudioManager::PlaySound("Claim");
    for (const auto& line : rewardItems) line->Multiply(times);
    UIHelper::SetPool(achiveItems, reached.size(), *achiveParent, Make<DieAchiveItem>());
    for (size_t i = 0; i < reached.size(); ++i) achiveItems[i]->SetData(*reached[i]);
    achiveParentBtn->SetActive(!reached.empty());
}

void SettlementPanel::OnDoneBtn() {
    // It stays in sight until the hall has loaded, and a second tap would resume the run once too often.
    Owner().Get<CanvasGroup>()->interactable = false;
    BattleUIManager::instance->QuitToMainMenu();
    doubleBtn->ReportClosed();
}

}  // namespace Ember::Game::UINS
