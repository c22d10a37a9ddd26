/*
 * Leads a new player through three tutorials: the first fight, the power-ups in the hall and the
 * start of a battle. GuideStep in the save tells which are done, while stepHall counts the steps
 * within a hall tutorial. The hooks must arrive in order, as Advance turns away any that doesn't
 * match the current step.
 */
#include "ui/battle/guide/GameGuideManager.h"

#include <algorithm>
#include <ranges>

#include "core/data/GameDataSystem.h"
#include "core/panels/UIControlor.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/guide/GuideHallPanel.h"
#include "ui/battle/guide/GuidePanel.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;
using Shape = GuideHallPanel::Shape;

constexpr int stepsPerTutorial = 100;
constexpr int leavingPowerUps = 5;

// Called only at a tutorial's end, so one left halfway isn't recorded as done.
void Complete(int done) {
    PlayerData().GuideStep = done;
    SaveNS::SaveManager::Instance().SaveData();
}

GuideHallPanel& Spotlight() {
    auto* panel = UIControlor::Instance->GetUI<GuideHallPanel>();
    Require(panel, "the hall has the tutorial's spotlight");
    return *panel;
}

}  // namespace

GameGuideManager& GameGuideManager::Instance() {
    static GameGuideManager instance;
    return instance;
}

bool GameGuideManager::PassFightGuide() {
    return PlayerData().GuideStep >= fightDone;
}

bool GameGuideManager::PassHallGuide() {
    return PlayerData().GuideStep >= hallDone;
}

bool GameGuideManager::PassStartGuide() {
    return PlayerData().GuideStep >= startDone;
}

void GameGuideManager::StartFightGuide() {
    if (PassFightGuide()) return;
    // Reversed, so the search finds the last talent that has no achivement to earn.
    auto talents = GameData().GetAllTalentDatas() | std::views::reverse;
    const auto talent = std::ranges::find(talents, nullptr, &TalentData::achivement);
    Require(talent != talents.end(), "some talent needs no unlocking");
    BattleUIManager::instance->StartWith(**talent);
}

void GameGuideManager::CompolentFightGuide() {
    if (PassFightGuide()) return;
    // Once this is stored the guard above returns, so the event is tracked a single time per save.
    Complete(fightDone);
    BattleUIManager::instance->guidePanel->Close();
    AdAndPurchase::Track("GuideMoveJoy");
}

bool GameGuideManager::Advance(int done, int step) {
    const int progress = PlayerData().GuideStep;
    // Only the tutorial that is next may move. With done at 200, progress from 100 to 199 passes;
    // 99 is too early and 200 already finished.
    if (progress < done - stepsPerTutorial || progress >= done || stepHall != step) return false;
    ++stepHall;
    return true;
}

void GameGuideManager::HallGuideAtrBtn(SceneObject& powerUpBtn) {
    if (Advance(hallDone, 0)) Spotlight().Open(powerUpBtn, Shape::Circle, "Guide_OpenPowerUps");
}

void GameGuideManager::HallOnAtrBtn() {
    if (Advance(hallDone, 1)) Spotlight().Close();
}

void GameGuideManager::HallSelectAtrBtn(SceneObject& powerItem) {
    if (Advance(hallDone, 2)) Spotlight().Open(powerItem, Shape::Circle, "Guide_ChoosePower");
}

void GameGuideManager::HallSelectUpAtrBtn(SceneObject& upgradeBtn) {
    if (Advance(hallDone, 3)) Spotlight().Open(upgradeBtn, Shape::Circle, "Guide_Upgrade");
}

void GameGuideManager::HallOnUpAtrnBtn(SceneObject& closeBtn) {
    if (!Advance(hallDone, 4)) return;
    // Stored before the player has left the power-ups, so the last pointer no longer depends on
    // GuideStep. Advance has just raised stepHall to 5, which is leavingPowerUps.
    Complete(hallDone);
    Spotlight().Open(closeBtn, Shape::Circle, "Guide_BackToHall");
}

bool GameGuideManager::HallCloseAtrPanel() {
    // Advance can't serve here, since it refuses a tutorial that is already complete.
    if (!PassHallGuide() || stepHall != leavingPowerUps) return false;
    // The battle tutorial counts its own steps from 0 with the same counter.
    stepHall = 0;
    Spotlight().Close();
    return true;
}

void GameGuideManager::SelectStartBtn(SceneObject& battleBtn) {
    if (Advance(startDone, 0)) Spotlight().Open(battleBtn, Shape::Rectangle, "Guide_Battle");
}

void GameGuideManager::OnStartBtn() {
    if (Advance(startDone, 1)) Spotlight().Close();
}

void GameGuideManager::SelectMap(SceneObject& firstStage) {
    if (Advance(startDone, 2)) Spotlight().Open(firstStage, Shape::Rectangle, "Guide_ChooseStage");
}

void GameGuideManager::OnSelectMap(SceneObject& startBtn) {
    if (Advance(startDone, 3)) Spotlight().Open(startBtn, Shape::Rectangle, "Guide_Start");
}

void GameGuideManager::OnFightBtn() {
    // OnSelectMap leaves stepHall at 4, so a fight begun any other way doesn't finish the
    // tutorial.
    if (!PassHallGuide() || PassStartGuide() || stepHall != 4) return;
    Spotlight().Close();
    Complete(startDone);
}

}  // namespace Ember::Game::UINS
