/*
 * Fills one row of the endless list and answers a press on it. SetData asks Endless for the
 * level's state, which decides the lock, the state icon and the title's colour, then passes the
 * level's reward to ShowReward, which arranges icon, text and title. A press on an open row goes
 * out as an event carrying the row itself; rows listen for it from Awake on, and only the one
 * pressed keeps its frame.
 */
#include "ui/hall/stages/EndlessPanelItem.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "progression/Stages.h"
#include "ui/common/RewardIcon.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;
using Endless::LevelState;

// In order: the next level to clear, any other open level, and a locked one.
constexpr Color localColor = Palette::gold, passColor = Palette::green, lockColor = Palette::muted;

// An amount stands under its icon; a sentence stands under the level, which makes room.
constexpr Vec2 numberTextPosRight{339.3f, -25.9f}, numberTextPosCenter{0, -25.9f};
// Raised to 15.3, the icon has its amount at -25.9, about 41 units below it.
constexpr Vec2 iconImgUp{341.1f, 15.3f}, iconImgCenter{341.1f, 0};
constexpr Vec2 levelTxtUp{-5, 22}, levelTxtCenter{-5, 4.7f};

/// Empty for a reward that its icon explains.
std::string SentenceFor(const Reward& reward) {
    switch (reward.rewardType) {
        case RewardType::Equip: return Strings::Get("UI_UnLockEquip", reward.rewardValue, RewardName(reward));
        case RewardType::Skill: return Strings::Get("UI_UnLockSkill", RewardName(reward));
        case RewardType::EquipFrameDrop: return Strings::Get("UI_UnLockEquipFrame", RewardName(reward));
        default: return "";
    }
}

void Place(const Component& widget, Vec2 position) {
    widget.Owner().Get<RectTransform>()->anchoredPosition = position;
}

}  // namespace

void EndlessPanelItem::Awake() {
    UIExtention::AddListenler(
        btn, [this] { OnBtn(); }, ButtonSound::Nono);
    // The event is how a row loses its frame: it compares the chosen row with itself, so no row
    // needs to know the one selected before.
    EventManager::AddEvent<EndlessPanelItem*>(
        EventType::EndlessPanelItem, *this, [this](EndlessPanelItem* chosen) { SelectImg->SetActive(chosen == this); });
}

void EndlessPanelItem::SetData(int shownLevel, const MapData& map, bool selected) {
    level = shownLevel;
    const LevelState state = Endless::StateOf(level);
    isLock = state == LevelState::Locked;
    lockImg->SetActive(isLock);
    stateImg->SetActive(!isLock);
    stateImg->SetSprite(state == LevelState::Next ? "icons/swords" : "icons/check");
    SelectImg->SetActive(selected);
    levelTxt->SetText(Strings::Get("UI_EndlessLevel", level));
    // Must be set before ShowReward, which copies this colour to a reward sentence.
    levelTxt->color = isLock ? lockColor : state == LevelState::Next ? localColor : passColor;

    // A level may have no reward; a default Reward then takes its place, so the row's reward
    // widgets are still set anew.
    const Reward* reward = Endless::RewardOf(map, level);
    ShowReward(reward ? *reward : Reward{});
}

void EndlessPanelItem::ShowReward(const Reward& reward) {
    const std::string sentence = SentenceFor(reward);
    const bool inWords = !sentence.empty();
    // Only these two show a bare number. A type with neither sentence nor count shows its icon
    // alone.
    const bool counted = reward.rewardType == RewardType::Coin || reward.rewardType == RewardType::Diamond;

    iconImg->sprite = RewardSprite(reward);
    iconImg->SetActive(iconImg->sprite != nullptr);
    mumberTxt->SetActive(inWords || counted);
    mumberTxt->SetText(inWords ? sentence : std::to_string(reward.rewardValue));
    mumberTxt->color = inWords ? levelTxt->color : Colors::white;
    Place(*iconImg, inWords ? iconImgCenter : iconImgUp);
    Place(*mumberTxt, inWords ? numberTextPosCenter : numberTextPosRight);
    Place(*levelTxt, inWords ? levelTxtUp : levelTxtCenter);
}

void EndlessPanelItem::OnBtn() {
    // A locked row sends nothing, so the selection stays where it was.
    if (!isLock) return EventManager::Notice(EventType::EndlessPanelItem, this);
    Motion::Refuse(lockImg).Play(*this);
}

Node EndlessPanelItem::Layout() {
    return Clickable(Card())
        .Height(120)
        .FillWidth(16, 16)
        .Bind(FIELD(btn))
        .Children({
            Icon("icons/lock", 72).Centre(-360, 0).Bind(FIELD(lockImg)),
            Icon("", 72).Centre(-360, 0).Bind(FIELD(stateImg)),
            Text("", Style::label.Sized(42)).Bind(FIELD(levelTxt)),
            Icon("", 84).Bind(FIELD(iconImg)),
            Text("", Style::small.Sized(28)).Width(570).Bind(FIELD(mumberTxt)),
            SelectFrame().Fill(-6).Bind(FIELD(SelectImg)),
        });
}

}  // namespace Ember::Game::UINS
