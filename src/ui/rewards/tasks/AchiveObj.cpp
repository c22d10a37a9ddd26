/*
 * Runs the achievement list and the details of the selected entry. SetData sorts the achievements
 * and fills the rows; touching a row stores its index in the shared selectIndex and sends two
 * events, one that moves the frame between rows and one that updates the details. Both sides
 * listen only while enabled.
 */
#include "ui/rewards/tasks/AchiveObj.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/GameDataSystem.h"
#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "core/save/SaveManager.h"
#include "localization/Strings.h"
#include "ui/common/RewardIcon.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

constexpr Color unreachedTint = Color::Hex(0xBDB6CC);

std::string RewardText(const Reward& reward) {
    std::string name = RewardName(reward);
    // Coins and diamonds show an amount, such as the word for gold followed by ":500". Unlocks
    // mostly join a phrase and the name, equipment gives both amount and name, and unlisted types
    // show the name alone.
    switch (reward.rewardType) {
        case RewardType::Coin: return fmt::format("{}:{}", Strings::Get("UI_Gold"), reward.rewardValue);
        case RewardType::Diamond: return fmt::format("{}:{}", Strings::Get("UI_Diamond"), reward.rewardValue);
        case RewardType::Map: return Strings::Get("UI_UnlockMap") + name;
        case RewardType::Item: return Strings::Get("UI_UnlockItem") + name;
        case RewardType::Property: return Strings::Get("UI_UnlockProperty") + name;
        case RewardType::Role: return Strings::Get("UI_UnlockRole") + name;
        case RewardType::Talent: return Strings::Get("UI_UnlockTalent") + name;
        case RewardType::EndlessMode: return Strings::Get("UI_UnlockEndlessMode");
        case RewardType::Equip: return Strings::Get("UI_UnLockEquip", reward.rewardValue, name);
        case RewardType::Skill: return Strings::Get("UI_UnLockSkill", name);
        case RewardType::SkillPos: return Strings::Get("UI_UnLockSkillPos");
        case RewardType::EquipFrameDrop: return Strings::Get("UI_UnLockEquipFrame", name);
        default: return name;
    }
}

const Sprite* PictureOf(const AchivementData& achivement) {
    // Falls back to a common picture for records without an icon.
    return achivement.icon ? achivement.icon : Sprite::Get("icons/achievement");
}

}  // namespace

bool AchiveObj::IsUnlocked(const AchivementData& achivement) {
    return SaveNS::PlayerData().unlockedAchivements.contains(achivement.ID());
}

void AchiveObj::OnEnable() {
    EventManager::AddEvent<int>(EventType::AchivementInfo, *this, [this](int index) { SetSelectInfo(index); });
}

void AchiveObj::OnDisable() {
    EventManager::RemoveEvent(EventType::AchivementInfo, *this);
}

void AchiveObj::Init() {
    // Reset before SetData, because rows read the index when they are filled.
    selectIndex = 0;
    SetData();
}

void AchiveObj::SetData() {
    achivementDatas = GameData().GetAllAchivementData();
    // Moves unlocked achievements to the front and keeps the table's order within each group.
    // Indices therefore mean positions in this sorted list, not IDs, and an achievement's position
    // can change at the next SetData after it is unlocked.
    std::ranges::stable_partition(achivementDatas, [](const AchivementData* data) { return IsUnlocked(*data); });
    scrollor->SetFiller<AchivementItem>([this](AchivementItem& row, int index) {
        row.Owner().name = fmt::format("archiveItem{}", index);
        row.SetData(*achivementDatas[index], index, IsUnlocked(*achivementDatas[index]));
    });
    scrollor->Reload(achivementDatas.size());
    SetSelectInfo(selectIndex);
}

void AchiveObj::SetSelectInfo(int index) {
    // Covers an empty list, where even index 0 is out of range. The signed size keeps the
    // comparison with an int correct; a negative index is not caught, so callers must pass a row's
    // index or 0.
    if (index >= std::ssize(achivementDatas)) return;
    const AchivementData& achivement = *achivementDatas[index];
    const bool unlocked = IsUnlocked(achivement);
    iconImg->sprite = PictureOf(achivement);
    statusTxt->SetText(Strings::Get(unlocked ? "UI_Complent" : "UI_Incomplent"));
    statusTxt->color = unlocked ? Palette::green : Palette::muted;
    desTxt->SetText(achivement.GetDescription());
    rewardTxt->SetText(RewardText(achivement));
    Motion::Punch(iconImg).Play(*this);
}

void AchivementItem::Awake() {
    UIExtention::AddListenler(
        bgBtn, [this] { OnBgBtn(); }, ButtonSound::ComfirmSmall);
}

void AchivementItem::OnEnable() {
    // Every enabled row receives the touched row and compares it with itself, so the old frame
    // goes out as the new one lights up.
    EventManager::AddEvent<AchivementItem*>(EventType::AchivementItem, *this,
                                            [this](AchivementItem* row) { frameImg->SetActive(row == this); });
}

void AchivementItem::OnDisable() {
    EventManager::RemoveEvent(EventType::AchivementItem, *this);
}

void AchivementItem::SetData(const AchivementData& data, int index, bool isCompolent) {
    Index = index;
    bgBtn->targetImage->color = isCompolent ? Colors::white : unreachedTint;
    iconBgImg->SetSprite(isCompolent ? "ui/slot_gold" : "ui/slot");
    icon->sprite = PictureOf(data);
    iconNumberTxt->SetNumber(data.rewardValue);
    // Other types have no amount to show beside the picture.
    iconNumberTxt->SetActive(data.rewardType == RewardType::Coin || data.rewardType == RewardType::Diamond);
    txtDes->SetText(data.GetDescription());
    txtDes->color = isCompolent ? Palette::gold : Palette::lilac;
    tickImg->SetActive(isCompolent);
    // Taken from the shared index, so a row filled after the touch, having missed the event, still
    // gets the right frame.
    frameImg->SetActive(index == AchiveObj::selectIndex);
}

void AchivementItem::OnBgBtn() {
    // Stored before the events go out, so that listeners and rows filled meanwhile see the new
    // selection.
    AchiveObj::selectIndex = Index;
    EventManager::Notice(EventType::AchivementItem, this);
    EventManager::Notice(EventType::AchivementInfo, Index);
}

}  // namespace Ember::Game::UINS
