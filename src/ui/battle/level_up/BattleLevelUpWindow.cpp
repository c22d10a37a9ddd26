/*
 * Deals a level-up offer onto the cards and turns the player's answer into items or gold. A new
 * level and a reroll both come through `SetupData`, which deals the cards before it updates the
 * buttons around them. Taking a card, skipping and taking all each pay first and then close
 * through `BattleUIManager`. Free rerolls and skips are counted in `TemporaryValue`, while advert
 * rerolls are counted in the window itself.
 */
#include "ui/battle/level_up/BattleLevelUpWindow.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "localization/Strings.h"
#include "progression/TemporaryValue.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/BattleUIUpdateSystem.h"
#include "ui/battle/RunAccess.h"
#include "ui/common/AdvertButton.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

constexpr float dealInterval = 0.06f;

/// Always on leaving levels 1 and 5, else one time in five.
bool OffersTakeAll(int levelLeft) {
    return levelLeft == 1 || levelLeft == 5 || Random::Global().NextInt(5) == 1;
}

// Takes one use off the caller's own counter. At zero or below it refuses and leaves the count
// alone.
bool Spend(int& uses) {
    if (uses <= 0) return false;
    --uses;
    return true;
}

// A gold card returns early, so only an item card swaps out what it replaces and sets `IgnoreCD`.
void Grant(const OfferCard& card) {
    auto& bridge = BattleUIUpdateSystem::Get();
    if (!card.item) return bridge.AddGold(card.Gold());
    Gameplay().RemoveItem(card.replace);
    Gameplay().AddItem(card.item);
    bridge.IgnoreCD = BattleUIUpdateSystem::windowImmunity;
}

}  // namespace

void BattleLevelUpWindow::Awake() {
    for (const auto& node : nodes) node->onClick = [this, node] { OnChoose(*node); };
    UIExtention::AddListenler(refreshBtn, [this] { OnTarnwellRefreshBtn(); });
    UIExtention::AddListenler(skipBtn, [this] { OnSkipButtonClicked(); });
    adRefreshBtn->OnWatched([this] { OnAdRefreshWatched(); });
    // Only a mark: the cards are granted in `OnApplicationPause`, once the game has resumed.
    getAllBtn->OnWatched([this] { testGetAllFlag = true; });
}

void BattleLevelUpWindow::Open(ShowType, bool isLast) {
    if (IsShown()) return;
    UIBase::Open(ShowType::PopUpMask, isLast);
    lightImg->Play("Gather");
}

void BattleLevelUpWindow::Close() {
    adRefreshBtn->ReportClosed();
    getAllBtn->ReportClosed();
    if (!IsShown()) return;
    lightImg->Play("Flare");
    UIBase::Close();
}

void BattleLevelUpWindow::SetupData(const Offer& selection, bool isRefresh) {
    DealCards(selection);
    RefreshAdRefreshBtn();
    RefreshSkipBtn();
    Log::Warning("埋点,刷新升级奖励界面");
    if (!isRefresh) getAllBtn->SetActive(OffersTakeAll(BattleUIManager::instance->lastLevel));
    for (const auto& advert : {adRefreshBtn, getAllBtn}) {
        if (advert->Owner().ActiveSelf()) advert->ReportShown();
    }
}

void BattleLevelUpWindow::DealCards(const Offer& selection) {
    // With three cards offered, nodes 0 to 2 show and rise after 0, 0.06 and 0.12 seconds. Any
    // others are hidden but keep their old card, so a loop over the offer must stop at
    // `itemCount`.
    itemCount = static_cast<int>(std::min(selection.size(), nodes.size()));
    for (int i = 0; i < std::ssize(nodes); ++i) {
        BattleUILevelUpSelectionNode& node = *nodes[i];
        node.SetActive(i < itemCount);
        if (i >= itemCount) continue;
        node.SetupData(selection[i]);
        Tweens::Complete(node);
        Theme::Motion::RiseIn(node, dealInterval * static_cast<float>(i)).Play(node);
    }
    luckTip->SetActive(itemCount < maxOfferCards);
}

/// The advert takes the free reroll's place once those are spent.
void BattleLevelUpWindow::RefreshAdRefreshBtn() {
    // With 2 free rerolls the plain button shows 2. With 0 free and 1 by advert, the advert button
    // shows 1. With neither, the plain button returns, unusable, over a muted 0.
    const int free = std::max(TemporaryValue::RefreshTime, 0);
    const bool byAdvert = free == 0 && tarnwellAdIsRefreshAd > 0;
    const int left = byAdvert ? tarnwellAdIsRefreshAd : free;
    adRefreshBtn->SetActive(byAdvert);
    refreshBtn->SetActive(!byAdvert);
    Theme::SetUsable(refreshBtn, free > 0);
    refreshCountTxt->SetText(Strings::Get("UI_RefreshTime", left));
    refreshCountTxt->color = left > 0 ? Theme::Palette::teal : Theme::Palette::muted;
}

void BattleLevelUpWindow::RefreshSkipBtn() {
    Theme::SetUsable(skipBtn, TemporaryValue::JumpTime > 0);
}

void BattleLevelUpWindow::OnChoose(BattleUILevelUpSelectionNode& node) {
    if (!IsShown()) return;
    Grant(node.Offered());
    Theme::Motion::Punch(node).Play(node);
    BattleUIManager::instance->CloseLevelUpWindow();
}

void BattleLevelUpWindow::OnTarnwellRefreshBtn() {
    // The use is spent first, since `SetupData` prints what is left.
    if (Spend(TemporaryValue::RefreshTime)) SetupData(RandomItemTarnwell(Gameplay().GetAddItem(), HeroLuck()), true);
}

void BattleLevelUpWindow::OnAdRefreshWatched() {
    if (Spend(tarnwellAdIsRefreshAd))
        SetupData(RandomItemTarnwell(Gameplay().GetAddItem(), HeroLuck(), itemCount), true);
}

void BattleLevelUpWindow::OnSkipButtonClicked() {
    // The window is checked first, so a press after closing costs no skip.
    if (!IsShown() || !Spend(TemporaryValue::JumpTime)) return;
    BattleUIUpdateSystem::Get().AddGold(goldNumber);
    BattleUIManager::instance->CloseLevelUpWindow();
}

void BattleLevelUpWindow::OnApplicationPause(bool pauseStatus) {
    // Pausing returns before the exchange, so the flag lasts until the resume, which clears it and
    // pays once.
    if (pauseStatus || !std::exchange(testGetAllFlag, false)) return;
    for (int i = 0; i < itemCount; ++i) Grant(nodes[i]->Offered());
    AudioManager::PlaySound("Claim");
    BattleUIManager::instance->CloseLevelUpWindow();
}

void BattleLevelUpWindow::NoramlData(Offer selection) {
    if (selection.empty()) selection.emplace_back();
    for (OfferCard& card : selection) card.isLuck = false;
    DealCards(selection);
    // Replaces what `DealCards` set: the tip shows when exactly one card is missing, not when two
    // are.
    luckTip->SetActive(itemCount == maxOfferCards - 1);
}

void BattleLevelUpWindow::AfricaData(const Offer& selection) {
    DealCards(selection);
    // Must follow the deal, because each node's `SetupData` takes the price off again.
    nodes.back()->SetISAfricaDimond(true);
}

void BattleLevelUpWindow::OnRefreshButtonClicked() {
    if (Spend(TemporaryValue::RefreshTime)) NoramlData(RandomItem(Gameplay().GetAddItem(), HeroLuck()));
}

void BattleLevelUpWindow::OnAfricaRefreshBtn() {
    if (Spend(TemporaryValue::RefreshTime)) AfricaData(RandomItemAfrica(Gameplay().GetAddItem(), HeroLuck()));
}

void BattleLevelUpWindow::AfricaGetLastReward() {
    OnChoose(*nodes.back());
}

}  // namespace Ember::Game::UINS
