/*
 * Fills one card for something won in a run, from an achievement or from an endless level's
 * reward. Both SetData overloads write through the handles that Layout binds, and both end in
 * ShowUnlock, which takes the unlock label out of sight when there is no line for it.
 */
#include "ui/battle/run_end/DieAchiveItem.h"

#include <fmt/format.h>

#include "localization/Strings.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

/// Empty for a reward that unlocks nothing.
std::string UnlockLine(const Reward& reward) {
    using enum RewardType;
    switch (reward.rewardType) {
        case None:
        case Coin:
        case Diamond:
        case SliverBox:
        case GoldBox: return "";
        case EndlessMode: return Strings::Get("UI_UnlockEndlessMode");
        case EquipFrameDrop: return Strings::Get("UI_EquipDrop", RewardName(reward));
        default: return Strings::Get("UI_UnlockNamed", RewardName(reward));
    }
}

}  // namespace

void DieAchiveItem::SetData(const AchivementData& data) {
    titleTxt->SetText(Strings::Get("UI_NewAchive"));
    desTxt->SetText(data.GetDescription());
    // Only coins and diamonds pass their value on to the icon: 500 coins give it 500, while a box
    // or an equipment drop gives it 0.
    const bool paysCurrency = data.rewardType == RewardType::Coin || data.rewardType == RewardType::Diamond;
    icon->Show(data.icon, paysCurrency ? data.rewardValue : 0, "ui/slot_gold");
    ShowUnlock(UnlockLine(data));
}

void DieAchiveItem::SetData(const EndlessModeRewardInfo& data, int level) {
    titleTxt->SetText(Strings::Get("UI_Reward"));
    desTxt->SetText(Strings::Get("Des_Achivement_InfiniteLevel", level));
    icon->Show(data);
    const std::string unlocked = UnlockLine(data);
    // Coins, diamonds and boxes have no unlock line, so here the name and the amount take its
    // place, as in the reward's name followed by ×300. An achievement's card leaves the line out
    // instead.
    ShowUnlock(unlocked.empty() ? fmt::format("{} ×{}", RewardName(data), data.rewardValue) : unlocked);
}

void DieAchiveItem::ShowUnlock(const std::string& line) {
    unlockTxt->SetText(line);
    unlockTxt->SetActive(!line.empty());
}

Node DieAchiveItem::Layout() {
    return GoldCard()
        .Size(size.x, size.y)
        .Children({
            Rays(400).Centre(-300, -24),
            Make<RewardIcon>(220.f).Centre(-300, -24).Bind(FIELD(icon)),
            Column(4, Alignment::left)
                .Fill(320, 90, 40, 40)
                .Children({
                    Text("", Style::body.Sized(42).Left()).Size(560, 150).Bind(FIELD(desTxt)),
                    Text("", Style::heading.Sized(42).Left().Wrapped()).Size(560, 110).Bind(FIELD(unlockTxt)),
                }),
            Title().Top(-56).Bind(FIELD(titleTxt)),
        });
}

}  // namespace Ember::Game::UINS
