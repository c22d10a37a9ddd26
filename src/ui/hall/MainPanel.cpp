/*
 * Runs the frame around the hall's pages: the currency counters, the three tabs, the logo and the
 * blurred background. A tab press does nothing if localpanel already names that tab; otherwise it
 * marks the tab, closes the other panels, opens its page and sets the blur. Counters and logo are
 * drawn once in Awake and again on their events. EnterHall starts the music, lifts the loading
 * screen and may offer the daily sign-in.
 */
#include "ui/hall/MainPanel.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "core/panels/UIUtility.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "progression/TemporaryValue.h"
#include "progression/rewards/BattlePassHelper.h"
#include "progression/rewards/SignIn.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/common/Theme.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/MainUISystem.h"
#include "ui/hall/collection/CollectionPanel.h"
#include "ui/hall/stages/EndlessPanel.h"
#include "ui/launch/ChangeLoadingPanel.h"
#include "ui/rewards/shop/ShopPanel.h"
#include "ui/rewards/sign_in/SevenSignPanel.h"
#include "ui/rewards/tasks/DailyTaskPanel.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;

constexpr float blurSeconds = 0.2f;

void ShowHeld(Label& counter, uint64_t amount) {
    const std::string text = std::to_string(amount);
    // Compared before SetText overwrites the old text. The first fill of an empty label doesn't
    // punch, nor does 100 to 100, but 100 to 250 does.
    const bool changed = !counter.GetText().empty() && counter.GetText() != text;
    counter.SetText(text);
    if (changed) Theme::Motion::Punch().Play(counter);
}

}  // namespace

void MainPanel::Awake() {
    status = PanelStatus::Show;
    // Must be known before SetDownBtnStyle runs below, since it picks between the two sets of tab
    // buttons.
    isPhone = UIUtility::IsPhone();

    for (const auto& counter : {goldBtn, dimondsBtn}) UIExtention::AddListenler(counter, [this] { OnDimondsbtn(); });
    // The handler is captured by value, as this parameter is gone by the time a tab is pressed.
    // Both sets of tabs are wired, whichever one is in use.
    const auto wireTab = [this](std::initializer_list<Handle<Button>> tabs, void (MainPanel::*handler)()) {
        for (const auto& tab : tabs)
            UIExtention::AddListenler(
                tab, [=, this] { (this->*handler)(); }, ButtonSound::HallDown);
    };
    wireTab({mainBtn, mainBtnPad}, &MainPanel::OnMainBtn);
    wireTab({equipBtn, equipBtnPad}, &MainPanel::OnEquipBtn);
    wireTab({archiveBtn, archiveBtnPad}, &MainPanel::OnArchiveBtn);
    // Marks the starting tab without opening a page.
    SetDownBtnStyle(localpanel);

    EventManager::AddEvent(EventType::RefreshMainGold, *this, [this] { RefreshGold(); });
    EventManager::AddEvent(EventType::RefreshMainDimond, *this, [this] { RefreshDimond(); });
    EventManager::AddEvent(EventType::RefreshLogo, *this, [this] { RefreshLogo(); });
    // The events tell only of later changes, so the first values are drawn here.
    RefreshGold();
    RefreshDimond();
    RefreshLogo();
}

Routine MainPanel::EnterHall() {
    AudioManager::StartPlaylist("launch_music");
    co_await NextFrame();
    // The callback holds a handle and tests it, because the hall may be gone by the time the
    // loading screen has closed.
    ChangeLoadingPanel::Instance->ClosePanel([hall = Handle<HallPanel>(Hall())] {
        if (hall) GameGuideManager::Instance().HallGuideAtrBtn(hall->GetUpBtn());
    });
    MainUISystem::Instance().InMainUI();
    PopUpSevenSignPanel();
    BattlePassHelper::RefreshBattlePassTime();
}

void MainPanel::PopUpSevenSignPanel() {
    if (PlayerData().sevenSignDay >= SignIn::dayCount || !GameGuideManager::PassStartGuide()) return;
    // The first call to get this far uses up the one chance, even if IsNextDay then says no. The
    // checks above come first, so that a player still in the starting guide doesn't lose it.
    if (std::exchange(TemporaryValue::HasPopUpSevenSignPanel, true)) return;
    if (SignIn::IsNextDay()) OpenOver<SevenSignPanel>();
}

void MainPanel::SetBgSp(bool isClear) {
    // Otherwise a quick change of page would leave two tweens pulling the same pictures in
    // opposite directions.
    blurring.Kill();
    blurring = Tween::Alpha(bgImgVague, isClear ? 0 : 1, blurSeconds)
                   .With(Tween::Fade(logo, isClear ? 1 : 0, blurSeconds))
                   .Unscaled()
                   .Play(*this);
}

void MainPanel::RefreshGold() {
    ShowHeld(*goldTxt, PlayerData().coins);
}

void MainPanel::RefreshDimond() {
    ShowHeld(*dimondsTxt, PlayerData().diamonds);
}

/// This edition keeps its Chinese title in every language.
void MainPanel::RefreshLogo() {
    logoCh->SetActive(true);
    logoChf->SetActive(false);
    logoEn->SetActive(false);
}

void MainPanel::LiftCurrencyBar(bool lifted) {
    // Sorts the parent of goldBtn, so whatever shares that parent rises with it. The override is
    // added on the first call and reused afterwards.
    goldBtn->Owner().Parent()->GetOrAdd<SortOverride>().order = lifted ? 1 : 0;
}

void MainPanel::OnDimondsbtn() {
    PanelRegistry::CloseUIArray({PanelOfHall<DailyTaskPanel>(), PanelOfHall<EndlessPanel>()});
    // Keeps a second press on a counter from opening a shop that is already shown.
    if (!PanelOfHall<ShopPanel>().IsShown()) OpenOver<ShopPanel>();
}

void MainPanel::SetDownBtnStyle(DownBtn tab) {
    localpanel = tab;
    // The value `up` stands for the equip tab. Only the set of buttons in use is restyled, and the
    // three calls together clear the old mark as they set the new one.
    Theme::ShowSelected(isPhone ? equipBtn : equipBtnPad, tab == DownBtn::up);
    Theme::ShowSelected(isPhone ? mainBtn : mainBtnPad, tab == DownBtn::main);
    Theme::ShowSelected(isPhone ? archiveBtn : archiveBtnPad, tab == DownBtn::archive);
}

void MainPanel::OnMainBtn() {
    if (localpanel == DownBtn::main) return;
    SetDownBtnStyle(DownBtn::main);
    // Comes before the page opens, here and in the other tabs, or the new page would be closed
    // with the rest: only MainPanel is spared.
    UIControlor::Instance->CloseAllUIExcept<MainPanel>(/*haveCloseAnm=*/true);
    ReturnToHall();
}

void MainPanel::OnEquipBtn() {
    if (localpanel == DownBtn::up) return;
    SetDownBtnStyle(DownBtn::up);
    UIControlor::Instance->CloseAllUIExcept<MainPanel>(/*haveCloseAnm=*/false);
    OpenOver<CollectionPanel>();
    // OpenOver leaves the background as it is, unlike LeaveFor, so the blur is set by hand.
    SetBgSp(false);
}

void MainPanel::OnArchiveBtn() {
    // The check for a tab already chosen sits here; OnArchiveBtn_DROSSEL opens the page
    // regardless.
    if (localpanel != DownBtn::archive) OnArchiveBtn_DROSSEL();
}

void MainPanel::OnArchiveBtn_DROSSEL() {
    SetDownBtnStyle(DownBtn::archive);
    UIControlor::Instance->CloseAllUIExcept<MainPanel>(/*haveCloseAnm=*/false);
    // This tab has no panel of its own: it opens the daily tasks and switches them to their other
    // page.
    OpenOver<DailyTaskPanel>().OpenArchivementPanel();
    SetBgSp(false);
}

}  // namespace Ember::Game::UINS
