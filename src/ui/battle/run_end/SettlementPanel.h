#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "progression/RunEnd.h"
#include "ui/battle/display/WeaponSkillItem.h"
#include "ui/battle/run_end/DieAchiveItem.h"

namespace Ember::Game::UINS {

class AdvertButton;

/// One of a run's takings, which the bonus multiplies before the player's eyes.
class RewardItem : public View {
public:
    void SetData(const Reward& reward);
    void Multiply(int times);

    Node Layout() override;

private:
    int number = 0;

    Handle<RewardIcon> icon;
    Handle<SceneObject> doubleImg;
    Handle<Label> timesTxt;
};

/// The report of a run that is over, with the advert that multiplies its takings and the way back to the hall.
class SettlementPanel : public UIBase {
public:
    /// Set before it opens.
    RunRecord run;

    void Open(ShowType type, bool isLast) override;
    void Close() override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    void ShowSummary();
    void ShowRole();
    void ShowPowerUps();
    void ShowItems();
    void ShowTakings();
    void OnBonusWatched();
    void OnDoneBtn();

    Node Summary();
    Node Rider();
    Node Loadout();
    Node BonusAchievements();

    static constexpr float slotSize = 112;

    Handle<Image> mapImg;
    Handle<Label> mapNameTxt;
    Handle<Label> timeTxt;
    Handle<Label> killTxt;
    Handle<Label> goldTxt;
    Handle<Image> roleImg;
    Handle<Label> roleNameTxt;
    Handle<Label> levelTxt;
    std::vector<Handle<WeaponSkillItem>> suitArray;
    Handle<ItemRow> weaponList;
    Handle<ItemRow> skillList;
    Handle<SceneObject> attributeParent;
    std::vector<Handle<WeaponSkillItem>> attributeList;
    std::vector<Handle<RewardItem>> rewardItems;
    Handle<AdvertButton> doubleBtn;
    Handle<Button> doneBtn;
    Handle<Button> achiveParentBtn;
    Handle<SceneObject> achiveParent;
    std::vector<Handle<DieAchiveItem>> achiveItems;
};

}  // namespace Ember::Game::UINS
