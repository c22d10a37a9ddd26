/*
 * Ends the run on screen. Open pauses play, copies the run's figures into a RunRecord, shows the
 * result and books the run; the honours that booking returns become a row of cards. From then on
 * each tap goes through OnBgBtn, which steps localIndex and has ShowPage slide the row, until a
 * step beyond the page after the last card closes the panel and asks for the settlement.
 */
#include "ui/battle/run_end/PlayerDiePanel.h"

#include <utility>

#include "core/common/GameCommon.h"
#include "core/panels/ItemPool.h"
#include "core/panels/UIControlor.h"
#include "core/panels/UIExtention.h"
#include "engine/audio/AudioManager.h"
#include "localization/Strings.h"
#include "progression/TemporaryValue.h"
#include "progression/character/Roles.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/BattleUIUpdateSystem.h"
#include "ui/battle/RunAccess.h"
#include "ui/common/Theme.h"
#include "ui/common/publishing/CommentPanel.h"

namespace Ember::Game::UINS {
namespace {

constexpr float turnSeconds = 0.2f;

RunRecord RecordOf(const BattleUIManager& display) {
    RunRecord run{{.map = TemporaryValue::MapData,
                   .talent = display.selectTalent,
                   .survivalSeconds = display.SurvivalTime,
                   .lastLevel = display.lastLevel,
                   .isFail = display.isFail},
                  display.Gold,
                  display.skillNumber,
                  BattleUIUpdateSystem::Get().DropEquip};
    for (const OwnedItem& owned : Gameplay().GetAddItem()) run.items.push_back(owned.item);
    return run;
}

}  // namespace

void PlayerDiePanel::Awake() {
    UIExtention::AddListenler(
        bgBtn, [this] { OnBgBtn(); }, ButtonSound::ComfirmSmall, false);
}

void PlayerDiePanel::Open(ShowType, bool isLast) {
    // The exchange sets the flag and returns its old value, so a repeated call leaves before it
    // can pause or book the run again.
    if (std::exchange(isOpen, true)) return;
    UIBase::Open(ShowType::Fade, isLast);
    BattleUIManager& display = *BattleUIManager::instance;
    Gameplay().PauseGame();
    display.SetAudioSource(display.AudioPause() + 1);
    GameCommon::RecoverGameSpeed();

    run = RecordOf(display);
    if (RunEnd::ClaimRatingRequest(run)) NotDestroyUIControlor::Instance->OpenUI<CommentPanel>();
    ShowResult();
    ShowHonours(RunEnd::Book(run));
}

void PlayerDiePanel::ShowResult() {
    gaomeOverTxt->SetText(Strings::Get(run.isFail ? "UI_OverFail" : "UI_OverWin"));
    if (run.isFail) {
        TextStyle lost = gaomeOverTxt->Style().Colored(Theme::Palette::lilac);
        lost.footColor = Theme::Palette::muted;
        gaomeOverTxt->SetStyle(lost);
    }
    const RoleData* role = Roles::InUse();
    roleImg->sprite = role ? role->icon : nullptr;
    roleImg->SetActive(role != nullptr);
    winGroup->SetActive(!run.isFail);
    dieImg->SetActive(run.isFail);
    AudioManager::PlaySound(run.isFail ? "RoleDie" : "bgm-vectory");
}

void PlayerDiePanel::ShowHonours(const RunHonours& honours) {
    const size_t count = honours.achivementDatas.size() + honours.endlessRewards.size();
    // One iterator runs through both loops: 2 achievements and 1 endless reward fill cards 0, 1
    // and 2. The pool must hold the sum of both lists, or the iterator would pass its end.
    auto card = UIHelper::SetPool(achivementItemLsit, count, *achivementParent, Make<DieAchiveItem>()).begin();
    for (const AchivementData* achievement : honours.achivementDatas) (*card++)->SetData(*achievement);
    // A CurrentWave of 9 is shown as level 10.
    for (const auto* reward : honours.endlessRewards)
        (*card++)->SetData(*reward, static_cast<int>(TemporaryValue::CurrentWave) + 1);

    // With 2 cards the index runs -1, 0, 1, 2, and the tap that makes it 3 closes the panel.
    // Without cards it starts at 0, so the first tap already does.
    localIndex = count > 0 ? -1 : 0;
    // This is where index -1 would put the row, so the first card slides in from one pitch away.
    achivementParent->localPosition.x = cardPitch;
    ShowPage();
}

void PlayerDiePanel::OnBgBtn() {
    if (!IsShown()) return;
    if (++localIndex <= std::ssize(achivementItemLsit)) return ShowPage();
    Close();
    BattleUIManager::instance->ShowSettlementPanel();
}

void PlayerDiePanel::ShowPage() {
    const bool showsCard = localIndex >= 0 && localIndex < std::ssize(achivementItemLsit);
    cllickDesTxt->SetText(Strings::Get(showsCard ? "UI_ClickNext" : "UI_ClickToRecord"));
    // The clip plays only when the row appears or goes, not from card to card, so this must
    // compare before SetActive changes the state.
    if (showsCard != achivementParent->ActiveSelf()) emblem->Play(showsCard ? "MakeRoom" : "Return");
    achivementParent->SetActive(showsCard);
    if (!showsCard) return;
    AudioManager::PlaySound("Claim");
    // A quick tap can come during the last slide; ending that one leaves a single tween to move
    // the row. Card 2 rests at -2880.
    Tweens::Kill(*this);
    Tween::MoveX(achivementParent, -cardPitch * static_cast<float>(localIndex), turnSeconds).Unscaled().Play(*this);
}

}  // namespace Ember::Game::UINS
