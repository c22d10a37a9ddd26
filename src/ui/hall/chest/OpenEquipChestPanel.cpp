/*
 * Runs the reveal of one chest after another. OverOpen fills the panel and starts the chest's
 * clip, whose steps call the event methods here; a press on showRewardBtn makes the same changes
 * at once. OnNextBtn starts over with a held chest, while OnDoneBtn plays the closing clip, which
 * ends in CloseEvent. The kind of chest is read from the number of rewards, so SetData has to come
 * before whatever asks IsGold.
 */
#include "ui/hall/chest/OpenEquipChestPanel.h"

#include <fmt/core.h>

#include "core/panels/UIExtention.h"
#include "core/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "localization/Strings.h"
#include "ui/common/CareItem.h"
#include "ui/hall/HallNavigation.h"

namespace Ember::Game::UINS {
namespace {

int64_t HeldChests() {
    const SaveNS::SaveData& save = SaveNS::PlayerData();
    // A negative count is taken as 0, and the sum is made in 64 bits so that two large counts
    // cannot overflow. Counts of -1 and 3 give 3.
    return int64_t{std::max(save.goldenBox, 0)} + std::max(save.sliveBox, 0);
}

}  // namespace

void OpenEquipChestPanel::Awake() {
    anim = Owner().Get<Animator>();
    UIExtention::AddListenler(
        openNexBoxBtn, [this] { OnNextBtn(); }, ButtonSound::Nono, /*isLight=*/false);
    UIExtention::AddListenler(
        showRewardBtn, [this] { OnShowRewardBtn(); }, ButtonSound::Nono, /*isLight=*/false);
    UIExtention::AddListenler(
        DoneBtn, [this] { OnDoneBtn(); }, ButtonSound::CancalClose);
}

void OpenEquipChestPanel::OverOpen(const RolledChest& equipList, bool fromShop) {
    isShoppanel = fromShop;
    OpenBoxPro = 1;
    Open(ShowType::None, false);
    HideChestAndCards();
    SetData(equipList);
    anim->Play("Show", panelLayer);
    ShowChestEvent();
}

// Clears what the last chest left, so that its cards and end buttons are gone while the new one
// drops.
void OpenEquipChestPanel::HideChestAndCards() {
    anim->Play(Animator::none, chestLayer);
    anim->Play(Animator::none, cardLayer);
    boxObj->SetActive(false);
    cardObj->SetActive(false);
    openNexBoxBtn->SetActive(false);
    DoneBtn->SetActive(false);
}

void OpenEquipChestPanel::SetData(const RolledChest& equipList) {
    rewardNumber = static_cast<int>(equipList.size());
    // The cards are reused: with one reward, card 0 is filled and the rest are hidden.
    for (size_t i = 0; i < cardArray.size(); ++i) {
        cardArray[i]->SetActive(i < equipList.size());
        if (i < equipList.size()) cardArray[i]->SetData(*equipList[i].equip, equipList[i].pieces);
    }
    tilteTxt->SetText(Strings::Get(IsGold() ? "UI_EquipGoldChest" : "UI_EquipSilverChest"));
    desTxt->SetText(Strings::Get(IsGold() ? "UI_EquipGoldChestDes" : "UI_EquipSliverChestDes"));
    showRewardBtn->SetActive(true);
}

void OpenEquipChestPanel::PlayCards(std::string_view verb) {
    // Makes names such as ShowCardThree or CloseCardOne, which have to match the clips that
    // CardClips registers.
    anim->Play(fmt::format("{}Card{}", verb, IsGold() ? "Three" : "One"), cardLayer);
}

void OpenEquipChestPanel::RefreshDoneAndOpenNextBtn() {
    OfferNext(HeldChests() > 0);
}

void OpenEquipChestPanel::OfferNext(bool offered) {
    // On the second chest with three still held, this reads 2/5.
    openProTxt->SetText(fmt::format("{}/{}", OpenBoxPro, OpenBoxPro + HeldChests()));
    openNexBoxBtn->SetActive(offered);
    DoneBtn->SetActive(!offered);
    DoneBtn->interactable = true;
}

void OpenEquipChestPanel::OnShowRewardBtn() {
    // Once the cards are out, ShowCardEvent has already played this sound.
    if (!cardObj->ActiveSelf()) AudioManager::PlaySound("OpenEquipBox");
    // This clip only sets the final pose and calls nothing back, so the events are called by hand
    // below.
    anim->Play("OpenTreasure", chestLayer);
    ShowBoxEvent();
    ChestChangeEvent();
    ShowCardObjEvent();
    CardKeepEvent();
    RefreshDoneAndOpenNextBtn();
}

void OpenEquipChestPanel::OnNextBtn() {
    const RolledChest next = UIHelper::OpenHeldChest(UIHelper::BestHeldChest());
    // With no chest to open, the reveal stays as it is and offers the button that ends it.
    if (next.empty()) return OfferNext(false);
    SaveNS::SaveManager::Instance().SaveData();
    ++OpenBoxPro;
    HideChestAndCards();
    SetData(next);
    ShowChestEvent();
}

void OpenEquipChestPanel::OnDoneBtn() {
    // Keeps a second press from restarting the closing clip; OfferNext makes the button usable
    // again.
    DoneBtn->interactable = false;
    showRewardBtn->SetActive(false);
    PlayCards("Close");
}

void OpenEquipChestPanel::ShowBoxEvent() {
    boxObj->SetActive(true);
}

void OpenEquipChestPanel::ShowChestEvent() {
    boxIcon->SetSprite(IsGold() ? "chests/gold_closed" : "chests/silver_closed");
    anim->Play("EquipChestShow", chestLayer);
}

void OpenEquipChestPanel::ChestChangeEvent() {
    boxIcon->SetSprite(IsGold() ? "chests/gold_open" : "chests/silver_open");
}

void OpenEquipChestPanel::ShowCardObjEvent() {
    cardObj->SetActive(true);
}

void OpenEquipChestPanel::ShowCardEvent() {
    PlayCards("Show");
    AudioManager::PlaySound("OpenEquipBox");
    // A silver chest that was watched to its end closes the reveal; only hurrying it leads on to the next.
    OfferNext(IsGold() && HeldChests() > 0);
}

void OpenEquipChestPanel::CardKeepEvent() {
    PlayCards("Keep");
    showRewardBtn->SetActive(false);
}

void OpenEquipChestPanel::CloseEvent() {
    CloseAtOnce();
    if (isShoppanel) HallFrame().OnDimondsbtn();
    Hall().SetBoxBtn();
}

}  // namespace Ember::Game::UINS
