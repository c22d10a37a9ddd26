/*
 * Builds the settlement screen: a plate with the summary, the role, a scrolling loadout and a row
 * of rewards, then the two buttons, and last a hidden page for achievements that the bonus brings.
 * Each helper returns one block and binds its parts to the fields that SettlementPanel's Show
 * methods fill. A vector field such as rewardItems takes one handle for each copy of the node.
 */
#include "ui/battle/run_end/SettlementPanel.h"
#include "ui/common/AdvertButton.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

// The most takings that can be seen, since the lines are made here and ShowTakings only fills or
// hides them. Six of 136 with five gaps of 14 take 886 of the 904 inside the plate; a seventh
// would need 1036.
constexpr int rewardLines = 6;
constexpr float slotGap = 22;

}  // namespace

Node RewardItem::Layout() {
    constexpr float size = 136;
    // The badge is bound twice: through doubleImg it is shown or hidden as a whole, and through
    // timesTxt it gets its text.
    return Box()
        .Size(size, size)
        .Children({
            Make<RewardIcon>(size).Bind(FIELD(icon)),
            Badge()
                .Size(84, 54)
                .Centre(38, 66)
                .Then(AutoClip(Motion::PopIn()))
                .Bind(FIELD(doubleImg))
                .Bind(FIELD(timesTxt)),
        });
}

Node SettlementPanel::Layout() {
    std::vector<Node> takings(rewardLines, Make<RewardItem>().Bind(FIELD(rewardItems)));
    // The upper blocks stack with gaps of 16: the summary ends at 240, the role block runs from
    // 256 to 426, and the loadout starts at 442. The loadout takes the height left over above the
    // 240 kept for the rewards, so a change to one height shifts the offsets after it.
    return Overlay(
        {
            Plate()
                .Centre(0, 60)
                .Size(1000, 1560)
                .Then(AutoClip(Motion::RiseIn()))
                .Children({
                    Box()
                        .Fill(48, 104, 48, 48)
                        .Children({
                            Summary().Top(0).Height(240).FillWidth(),
                            Rider().Top(256).Height(170).FillWidth(),
                            Loadout().Fill(0, 442, 0, 240),
                            SectionHeading("Settlement_Rewards").Bottom(162).FillWidth(),
                            Row(14).Bottom(12).Children(std::move(takings)),
                        }),
                    Title("Settlement_Title").Top(-56),
                }),
            // They come late, so that a finger still paging through the last screen misses them.
            Row(32)
                .Centre(0, -830)
                .Then(AutoClip(Motion::PopIn("", 0.5f)))
                .Children({
                    BattleAdButton("Settlement_Double", BehaviourTrack::CombatStatistics_DoubleBtn,
                                   "ad_doublereward_click", "DoubleBtnShake")
                        .Size(484, 140)
                        .Bind(FIELD(doubleBtn)),
                    GoldButton("Settlement_Done").Size(484, 140).Bind(FIELD(doneBtn)),
                }),
            BonusAchievements(),
        },
        0.86f);
}

Node SettlementPanel::Summary() {
    // The map's frame is 354 wide, which leaves a gap of 30. From here the name's 520 reach
    // exactly to 904, the inner width of the plate, and the second column of amounts ends at 898.
    constexpr float left = 384;
    return Box().Children({
        Inset().Left(0).Size(354, 240).Children({Picture("").Fill(12).Bind(FIELD(mapImg))}),
        Text("", Style::heading.Sized(54).Left()).TopLeft(left, 0).Size(520, 76).Bind(FIELD(mapNameTxt)),
        Amount("icons/clock").TopLeft(left, 88).Width(250).Bind(FIELD(timeTxt)),
        Amount("icons/skull").TopLeft(left + 264, 88).Width(250).Bind(FIELD(killTxt)),
        Amount("icons/coin").TopLeft(left, 168).Width(250).Bind(FIELD(goldTxt)),
    });
}

Node SettlementPanel::Rider() {
    constexpr float talentSize = 100;
    // The caption is 216 wide to match the two slots below it, 2 × 100 plus a gap of 16. ShowRole
    // puts the talent's weapon in the first slot and its passive skill in the second.
    return Inset().Children({
        Icon("", 150).Left(16).Bind(FIELD(roleImg)),
        Text("", Style::heading.Left()).Left(184, 30).Size(440, 64).Bind(FIELD(roleNameTxt)),
        Text("", Style::body.Left()).Left(184, -32).Size(440, 58).Bind(FIELD(levelTxt)),
        Caption("Settlement_Talent", Style::note.Sized(30)).TopRight(24, 10).Size(216, 42),
        Row(16).BottomRight(24, 16).Children(std::vector(2, Make<WeaponSkillItem>(talentSize).Bind(FIELD(suitArray)))),
    });
}

Node SettlementPanel::Loadout() {
    const auto heading = [](std::string key) {
        return Caption(std::move(key), Style::small.Sized(36).Colored(Palette::lilac)).Size(780, 72);
    };
    // Both item rows and the grid use the same slot size, gap and number per line, so their
    // columns agree. The grid starts empty; ShowPowerUps fills it with slots of that same
    // slotSize.
    return Inset().Children({
        Scroller(Padded(Column(8), 0, 16)
                     .Children({
                         heading("Settlement_Weapons"),
                         Make<ItemRow>(slotSize, slotGap).Bind(FIELD(weaponList)),
                         heading("Settlement_Skills"),
                         Make<ItemRow>(slotSize, slotGap).Bind(FIELD(skillList)),
                         heading("Settlement_PowerUps"),
                         Grid(ItemRow::slotsInLine, Vec2(slotSize), Vec2(slotGap)).Bind(FIELD(attributeParent)),
                     }))
            .Fill(12)
            .Children({ScrollThumb()}),
    });
}

Node SettlementPanel::BonusAchievements() {
    // The fade waits 0.7 seconds, just longer than the 0.6 that RewardItem::Multiply takes to
    // count up, so the player sees the raised amounts before this page covers them. A tap anywhere
    // on it hides it again.
    return TapArea()
        .Hidden()
        .Then(AutoClip(Tween::Fade("", {0, 1}, 0.25f).After(0.7f)))
        .Bind(FIELD(achiveParentBtn))
        .Children({
            Solid(Palette::night.WithAlpha(0.85f)).Fill(),
            Column(24).Children({
                Column(80).Bind(FIELD(achiveParent)),
                Caption("UI_ClickNext").Width(960).Then(AutoClip(Motion::Blink())),
            }),
        });
}

}  // namespace Ember::Game::UINS
