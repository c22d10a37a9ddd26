/*
 * Runs a treasure chest from its appearance to its rewards. Open rolls a rank, and any chest below
 * gold is then offered an upgrade for a few seconds before the open button appears. BoxUpLevel
 * raises the rank behind a white glow, OnOpenBtn draws and grants the rewards, and the later steps
 * only show the cards and close the panel. chestRank drives the look, the number of rewards and
 * the clip names throughout, and the animator's layers let the chest, hint, cards and sparks play
 * independently.
 */
#include "ui/battle/chest/OpenThreasureChest.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Clock.h"
#include "engine/render/Material.h"
#include "localization/Strings.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/BattleUIUpdateSystem.h"
#include "ui/battle/RunAccess.h"
#include "ui/common/AdvertButton.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

constexpr float advertOfferSeconds = 3;
constexpr float glowSeconds = 0.35f;
constexpr std::string_view glowValue = "_Value";

struct RankLook {
    std::string_view title;
    std::string_view metal;
    std::string_view cardCount;
    Color light;
};

const RankLook& LookOf(ChestRank rank) {
    static constexpr std::array<RankLook, 3> looks{{
        {"UI_CopperChest", "bronze", "One", Theme::Palette::amber},
        {"UI_SilverChest", "silver", "Three", Theme::Palette::sky},
        {"UI_GoldChest", "gold", "Five", Theme::Palette::gold},
    }};
    // Ranks count from 1, so rank 2 reads the silver row. A value outside 1 to 3 throws.
    return looks.at(static_cast<int>(rank) - 1);
}

// An item takes the place of its predecessor, which is removed first. Otherwise the field gold
// holds the amount for either currency: gold waits in the update system for its next update, while
// diamonds go to the save at once.
void Grant(const ChestReward& reward) {
    if (reward.item) {
        Gameplay().RemoveItem(reward.item->prevItem);
        Gameplay().AddItem(reward.item);
    } else if (reward.isGold) {
        BattleUIUpdateSystem::Get().AddGold(reward.gold);
    } else {
        SaveNS::SaveManager::Instance().TryChangeDimonds(reward.gold);
    }
}

}  // namespace

// Joins a stem and a count, so a silver chest turns ShowCard into ShowCardThree. The animator's
// clips must carry these names.
std::string OpenThreasureChest::CardClip(std::string_view stem, ChestRank rank) {
    return fmt::format("{}{}", stem, LookOf(rank).cardCount);
}

void OpenThreasureChest::Awake() {
    chestImg->material = Material::Create(Shaders::glow);
    adBtn->OnWatched([this] { BoxUpLevel(false); });
    UIExtention::AddListenler(openBtn, [this] { OnOpenBtn(); });
    UIExtention::AddListenler(
        doneBtn, [this] { OnDoneBtn(); }, ButtonSound::Complent);
    for (const auto& card : carItemArray) {
        card->onInspect = [](const ItemData* item, bool isGold) {
            BattleUIManager::instance->OpenChestCardDesPanel(item, isGold);
        };
    }
}

void OpenThreasureChest::Open(ShowType, bool isLast) {
    AudioManager::PlaySound("GetThreasureChest");
    UIBase::Open(ShowType::None, isLast);
    // Clears what the last chest left playing on the layers before the new one is shown.
    for (int layer = layerCount - 1; layer >= 0; --layer) OpenAnim->Play(Animator::none, layer);
    chestImg->material->SetFloat(glowValue, 0);
    closeGroup->SetActive(true);
    openGroup->SetActive(false);
    upgradeGroup->SetActive(false);
    openBtn->SetActive(false);
    doneBtn->SetActive(false);

    chestRank = RandomChest(ChestRank::Copper, HeroLuck());
    if (chestRank != ChestRank::Gold) adBtn->ReportShown();
    ShowRank();
    // A gold chest is the best there is, and says no more than its title.
    desTxt->SetActive(chestRank != ChestRank::Gold);
    OpenAnim->Play("TreasureShow", chestLayer);
}

void OpenThreasureChest::ShowRank() {
    const RankLook& look = LookOf(chestRank);
    titleTxt->SetText(Strings::Get(look.title));
    desTxt->SetText(Strings::Get("UI_ChestDes", RewardCount(chestRank)));
    chestImg->SetSprite(fmt::format("chests/{}_closed", look.metal));
    openChestImg->SetSprite(fmt::format("chests/{}_open", look.metal));
    raysImg->color = look.light;
}

void OpenThreasureChest::TreasureShowTabAndAdEvent() {
    if (chestRank == ChestRank::Gold) return OfferToOpen();
    adTime = advertOfferSeconds;
    upgradeGroup->SetActive(true);
    // Takes no time off, but writes the first figure, [3], at once. The group has to be active
    // already, or ReduceTime would return without writing.
    ReduceTime(0);
    if (AdAndPurchase::IsRemoveAd()) adBtn->Request();
}

void OpenThreasureChest::ReduceTime(float timeDeltatime) {
    // The countdown runs only while the upgrade is on offer, although the display calls this on
    // other frames too.
    if (!upgradeGroup->ActiveSelf()) return;
    adTime -= timeDeltatime;
    if (adTime < 0) return OfferToOpen();
    // Rounded up, so 2.4 seconds left reads [3].
    adTimeTxt->SetText(fmt::format("[{}]", std::ceil(adTime)));
}

void OpenThreasureChest::OfferToOpen() {
    upgradeGroup->SetActive(false);
    openBtn->SetActive(true);
    OpenAnim->Play("ShowTabTxt", hintLayer);
}

void OpenThreasureChest::BoxUpLevel(bool isMax) {
    // Hiding the group also stops the countdown, which could otherwise bring up the open button in
    // the middle of the upgrade.
    upgradeGroup->SetActive(false);
    openBtn->SetActive(false);
    // The rank changes here, but the picture and title follow only when Upgrade calls ShowRank.
    chestRank = isMax ? ChestRank::Gold : Raised(chestRank);
    StartCoroutine(Upgrade());
}

/// The chest changes while it is all white.
Routine OpenThreasureChest::Upgrade() {
    co_await GlowTo(1);
    ShowRank();
    AudioManager::PlaySound("ThreasureChestUp");
    OpenAnim->Play("Upgraded", chestLayer);
    co_await GlowTo(0);
    OfferToOpen();
}

// Moves at a steady rate, so the full way from 0 to 1 takes 0.35 seconds: a frame of 0.035 adds
// 0.1. Unscaled time keeps it moving while the game's time is stopped. The clamp lands exactly on
// the target, which is what lets the loop compare floats and end.
Routine OpenThreasureChest::GlowTo(float target) {
    Material& glow = *chestImg->material;
    for (float value = glow.GetFloat(glowValue); value != target;) {
        co_await NextFrame();
        const float step = Time().unscaledDeltaTime / glowSeconds;
        value = target > value ? std::min(value + step, target) : std::max(value - step, target);
        glow.SetFloat(glowValue, value);
    }
}

void OpenThreasureChest::OnOpenBtn() {
    // Hidden first, so that a second tap cannot draw and grant again.
    openBtn->SetActive(false);
    const auto reward = RandomWeaponAndSkillCount(Gameplay().GetAddItem(), RewardCount(chestRank));
    for (size_t i = 0; i < carItemArray.size(); ++i) {
        carItemArray[i]->SetActive(i < reward.size());
        // Three rewards on five cards hide the last two. A reward is granted only together with
        // its card, so there must be at least as many cards as the largest draw.
        if (i >= reward.size()) continue;
        carItemArray[i]->SetData(reward[i].item, reward[i].isGold, reward[i].gold, reward[i].isNew);
        Grant(reward[i]);
    }
    OpenAnim->Play(Animator::none, hintLayer);
    OpenAnim->Play("OpenTreasure", chestLayer);
}

void OpenThreasureChest::OpenChestShowRewardEvent() {
    closeGroup->SetActive(false);
    openGroup->SetActive(true);
    OpenAnim->Play(CardClip("ShowCard", chestRank), cardLayer);
    AudioManager::PlaySound("ThreasureChestComplent");
}

void OpenThreasureChest::OpenChestEndEvent() {
    OpenAnim->Play("PariticWith", sparkLayer);
}

void OpenThreasureChest::CardShowEnd() {
    doneBtn->SetActive(true);
    OpenAnim->Play(CardClip("KeepCard", chestRank), cardLayer);
}

// Only starts the closing clip; the panel itself is closed by Close.
void OpenThreasureChest::OnDoneBtn() {
    doneBtn->SetActive(false);
    OpenAnim->Play(Animator::none, sparkLayer);
    OpenAnim->Play(CardClip("CloseCard", chestRank), closingLayer);
}

void OpenThreasureChest::Close() {
    adBtn->ReportClosed();
    UIBase::Close();
    // Gives back what ShowChestPanel hid. The immunity set next reaches the hero on a coming
    // update.
    BattleUIManager::instance->mainBattlePart->SetActive(true);
    BattleUIUpdateSystem::Get().IgnoreCD = BattleUIUpdateSystem::windowImmunity;
}

void OpenThreasureChest::OnAfricaDiamondBtn() {
    constexpr int price = 10;
    // The upgrade depends on the payment going through, and raises the chest by one step.
    if (SaveNS::SaveManager::Instance().TryChangeDimonds(-price)) BoxUpLevel(false);
}

void OpenThreasureChest::OnAfricaAdBtn() {
    // The advert may outlast the panel, so the callback holds a handle and tests it. A draw of 1
    // lifts the chest straight to gold, and any other number raises it one step.
    AdAndPurchase::PlayeRewardAd(BehaviourTrack::TreasureBox_UpgradBox, [self = Handle<OpenThreasureChest>(*this)] {
        if (self) self->BoxUpLevel(Random::Global().NextInt(10) == 1);
    });
}

}  // namespace Ember::Game::UINS
