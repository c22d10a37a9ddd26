/*
 * Presents a finished run's figures over a prize wheel and plays the spins. SetData rebuilds the
 * wheel from `gold`, so the figures have to be set before Open. InitSlots draws the prize before
 * the light moves; Update merely plays the chase towards that known result, and EndSpin shows the
 * win. `spin` holds a value while the light is running, which turns away a second spin, and the
 * buttons are disabled for the same stretch.
 */
#include "ui/rewards/gift_edition/AfricaSettllementPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/GameDataSystem.h"
#include "core/panels/UIControlor.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "localization/Strings.h"
#include "progression/TemporaryValue.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/common/Theme.h"
#include "ui/rewards/gift_edition/AfricaGiftBagPanel.h"
#include "ui/rewards/rain/GoldRaffleParticPanel.h"

namespace Ember::Game::UINS {
namespace {

constexpr float countUpSeconds = 0.8f;

// Closes the rain panel before leaving, since EndSpin may have started a shower that is still
// falling.
void Leave() {
    NotDestroyUIControlor::Instance->GetUI<GoldRaffleParticPanel>()->Close();
    BattleUIManager::instance->QuitToMainMenu();
}

}  // namespace

void RewardDrawIcon::SetData(int multiple, int gold) {
    multipleTxt->SetText(fmt::format("x{}", multiple));
    numberText->SetNumber(gold);
    // Also clears the highlight, because ShowWon ends with SetSelected(false).
    ShowWon(false);
}

void RewardDrawIcon::SetSelected(bool selected) {
    selectImg->SetActive(selected);
}

void RewardDrawIcon::ShowWon(bool won) {
    darkImg->SetActive(!won);
    lightImge->SetActive(won);
    hookImg->SetActive(won);
    SetSelected(false);
}

void AfricaSettllementPanel::Awake() {
    using UIExtention::AddListenler;
    AddListenler(
        adDoubleBtn->button, [] { Log::Warning("此界面被屏蔽,如果显示则需要排查"); }, ButtonSound::Nono);
    AddListenler(buyGiftBtn, [] { AfricaGiftBagPanel::OpenFrom(AfricaGiftBagPanel::GiftOpenType::AfricaSettllemen); });
    AddListenler(getRewardOutBtn, Leave, ButtonSound::Complent);
}

void AfricaSettllementPanel::OnDisable() {
    // This is the tag that EndSpin puts on its count-up, so disabling the panel midway does not
    // leave that tween running.
    Tweens::Complete(tweenTag);
}

void AfricaSettllementPanel::Open(ShowType, bool isLast) {
    // The caller's ShowType is ignored; this panel opens with a fade.
    UIBase::Open(ShowType::Fade, isLast);
    SetData();
}

void AfricaSettllementPanel::SetData() {
    wheel = GoldWheel(gold);
    // Drops a chase that was cut short when the panel was last closed, or the new wheel would
    // refuse to spin.
    spin.reset();
    for (int prize = 0; prize < std::ssize(RewardDrawIcons); ++prize) {
        RewardDrawIcons[prize]->SetData(GoldWheel::MultipleReward[prize], wheel.GoldOf(prize));
    }
    // A chase starts on place 0, and the needle waits on the first icon to match an unused wheel.
    PointAt(0);
    ShowRun();
    ShowSpinsLeft();
    buyGiftBtn->SetActive(true);
    AllowButtons(true);
}

void AfricaSettllementPanel::ShowRun() {
    if (const MapData* map = TemporaryValue::MapData) {
        mapImg->sprite = map->icon;
        mapDesTxt->SetText(map->GetName());
    }
    const RoleData* role = GameData().GetAllRoleDataDic().Find(SaveNS::PlayerData().useRole);
    roleIconImg->sprite = (role ? role : GameData().GetAllRoleDatas().at(0))->icon;
    // Minutes are not carried into hours: 125 seconds show as 02:05 and 3725 as 62:05.
    survivalTimeTxt->SetText(fmt::format("{:02}:{:02}", time / 60, time % 60));
    roleLevelTxt->SetNumber(BattleUIManager::instance->lastLevel);
    killEnemyNumberTxt->SetNumber(static_cast<long long>(killEnemy));
    goldNumberTxt->SetNumber(gold);
}

void AfricaSettllementPanel::ShowSpinsLeft() {
    adHaveTimeTXT->SetText(Strings::Get("UI_RefreshTime", wheel.SpinsLeft()));
    adDoubleBtn->SetActive(wheel.SpinsLeft() > 0);
}

void AfricaSettllementPanel::AllowButtons(bool allowed) {
    adDoubleBtn->available = allowed;
    Theme::SetUsable(buyGiftBtn, allowed);
    Theme::SetUsable(getRewardOutBtn, allowed);
}

void AfricaSettllementPanel::UpRewardByGiftAd() {
    // Returning before the button is hidden keeps the gift on offer if this call comes during a
    // spin.
    if (spin) return;
    InitSlots(/*costsSpin=*/false);
    buyGiftBtn->SetActive(false);
}

void AfricaSettllementPanel::InitSlots(bool costsSpin) {
    if (spin) return;
    // Must be read before the draw, while the list still holds the prize about to be drawn; the
    // light can stop only on an icon in this list.
    const std::vector<int> icons = wheel.PrizesLeft();
    const auto prize = wheel.Draw(costsSpin);
    if (!prize) return;

    // The chase counts positions in `icons`, not prize numbers. With icons {0, 2, 5} and prize 5
    // it runs over 3 places and rests on place 2, which LitIcon turns back into 5.
    const auto restingPlace = std::ranges::find(icons, *prize) - icons.begin();
    spin = Spin{icons, WheelChase(static_cast<int>(icons.size()), static_cast<int>(restingPlace))};
    AllowButtons(false);
    ShowSpinsLeft();
    // Lights the starting place at once, as Advance reports nothing until the first pause is over.
    MoveLight(spin->LitIcon());
}

void AfricaSettllementPanel::Update() {
    if (!spin || !spin->chase.Advance(Time().deltaTime)) return;
    MoveLight(spin->LitIcon());
    // The icon goes by value because EndSpin destroys `spin` before using it.
    if (spin->chase.HasStopped()) EndSpin(spin->LitIcon());
}

void AfricaSettllementPanel::MoveLight(int lit) {
    for (int i = 0; i < std::ssize(RewardDrawIcons); ++i) RewardDrawIcons[i]->SetSelected(i == lit);
    PointAt(lit);
    AudioManager::PlaySound("Drawing");
}

void AfricaSettllementPanel::PointAt(int icon) {
    // Wheel() lays the prizes out clockwise from the top, while a positive turn about Z runs
    // anticlockwise, hence the minus.
    needle->localRotation = RotationZ(glm::radians(-degreesPerPrize * static_cast<float>(icon)));
}

void AfricaSettllementPanel::EndSpin(int prize) {
    spin.reset();
    RewardDrawIcons[prize]->ShowWon(true);
    AllowButtons(true);
    ShowRain(GoldWheel::MultipleReward[prize], RainKind::Coins);
    AudioManager::PlaySound("Draw_End");

    const int total = wheel.AllGold();
    Tween::Count(goldNumberTxt, static_cast<float>(total), countUpSeconds)
        .With(Theme::Motion::Punch(RewardDrawIcons[prize]))
        .Then([this, total] { goldNumberTxt->SetNumber(total); })
        .Tagged(tweenTag)
        .Play(*this);
}

}  // namespace Ember::Game::UINS
