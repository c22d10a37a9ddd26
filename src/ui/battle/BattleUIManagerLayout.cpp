/*
 * Builds the battle display's node tree and ties its nodes to the manager's fields. Layout
 * assembles the whole and calls TopBar, BossBar, HeroBars and ActiveSkills for the parts, while
 * the small helpers above it supply counters, thin bars and the joystick. Nearly everything hangs
 * under mainBattlePart, so switching that one object off hides the battle's controls and figures
 * together. Code elsewhere in the manager reaches the nodes through the bound fields and plays the
 * named clips, so those names must stay in step with their users.
 */
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/debug/Tarnwell_Gm_BattleUI.h"
#include "ui/battle/display/ActiveSkill.h"
#include "ui/battle/display/TipPanel.h"
#include "ui/battle/display/WarningTipPanel.h"
#include "ui/battle/display/WeaponSkillItem.h"
#include "ui/battle/guide/GuidePanel.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

constexpr float margin = 36;
constexpr float slotSize = 76;
constexpr int activeSkillSlots = 3;

// The text stops 70 short of the right edge, which leaves a gap of 10 beside the 60 wide icon.
Node Counter(std::string_view icon) {
    return Box().Size(220, 60).Children({
        Icon(icon, 60).Right(0),
        Text("0", Style::label.Right()).Fill(0, 0, 70, 0),
    });
}

/// A bar small enough to ride under the hero.
Node ThinBar(float height, Node fill) {
    // Border and inset both follow the height, so that thin bars keep their proportions: a height
    // of 18 gives a border scale of 0.375 and an inset of 3. Track and fill share the scale, or
    // their rounded ends would not match.
    const auto thinEdges = [height](Image& image) { image.borderScale = height / 48; };
    return Picture("ui/bar_track")
        .Size(136, height)
        .With<Image>(thinEdges)
        .Children({std::move(fill).Fill(height / 6).With<Image>(thinEdges)});
}

Node ThinFill(Color color) {
    return Filled("ui/bar_fill").Tint(color);
}

Node RidingStick() {
    return Stick(Picture("ui/joystick_base").Bottom(370).Pivot(0.5f, 0.5f), Picture("ui/joystick_knob"));
}

}  // namespace

// HurtGlow and the warning panel stand outside mainBattlePart, so they are not hidden with it when
// a window takes over. The glow starts at alpha 0, and the clip Hurt finds it by its name, jumps
// to 0.55 and fades back to 0.
Node BattleUIManager::Layout() {
    return Box()
        .Named(objectName)
        .Fill()
        .Children({
            Picture("ui/vignette").Named("HurtGlow").Fill().Tint(Color(0.9f, 0.1f, 0.1f, 0)),
            Box()
                .Fill()
                .Bind(FIELD(mainBattlePart))
                .Children({
                    RidingStick().Bind(FIELD(joystick)),
                    HeroBars(),
                    TopBar(),
                    BossBar(),
                    ActiveSkills(),
                    Make<TipPanel>().Bind(FIELD(tipPanel)),
                    Make<Tarnwell_Gm_BattleUI>(),
                    Make<GuidePanel>().Hidden().Bind(FIELD(guidePanel)),
                }),
            Make<WarningTipPanel>().Hidden().Bind(FIELD(warningTipPanel)),
        })
        .Then(Clip("Hurt", Tween::Alpha("HurtGlow", {0.55f, 0}, 0.45f)))
        .Bind(FIELD(anim));
}

// The rows are placed by hand within the height of 280: the experience bar covers 130 to 182, and
// the item rows 196 to 272. The diamond counter at 440 hangs below the box, and fills two fields,
// one for the object and one for its text.
Node BattleUIManager::TopBar() {
    return Box()
        .Top(margin)
        .Height(280)
        .FillWidth(margin, margin)
        .Children({
            IconButton("icons/pause", 112).TopLeft(0, 0).Bind(FIELD(pauseBtn)),
            IconButton("icons/speed", 112).TopLeft(128, 0).Bind(FIELD(speedBtn)),
            IconButton("icons/gift", 112).TopLeft(256, 0).Hidden().Bind(FIELD(absourbBtn)),
            Text("", Style::label.Sized(84))
                .Size(320, 112)
                .Top(56)
                .Pivot(0.5f, 0.5f)
                .Then(Clip("Punch", Motion::Punch()))
                .Bind(FIELD(timeText)),
            Counter("icons/coin")
                .TopRight(0, -4)
                .Then(Clip("Punch", Tween::Scale("", {1.12f, 1}, 0.2f)))
                .Bind(FIELD(goldTxt)),
            Counter("icons/skull").TopRight(0, 58).Bind(FIELD(killTxt)),
            Bar().Top(130).Height(52).FillWidth().Children({
                BarFill(Palette::sky).Bind(FIELD(expBar)),
                BarText().Bind(FIELD(expLevelText)),
            }),
            Make<ItemRow>(slotSize, 6.f).TopLeft(0, 196).Bind(FIELD(weaponParent)),
            Make<ItemRow>(slotSize, 6.f).TopRight(0, 196).Bind(FIELD(skillParent)),
            Counter("icons/diamond").TopRight(0, 440).Bind(FIELD(dimondObj)).Bind(FIELD(dimondTxt)),
        });
}

Node BattleUIManager::BossBar() {
    return Box()
        .Size(800, 60)
        .Top(440)
        .Pivot(0.5f, 0.5f)
        .Then(AutoClip(Motion::PopIn()))
        .Bind(FIELD(bossObj))
        .Children({
            Bar().Fill().Children({BarFill(Palette::red, 1).Bind(FIELD(bossBar))}),
            Icon("icons/boss", 116).Left(-56, 4),
        });
}

// The camera keeps the hero in the middle of the screen.
Node BattleUIManager::HeroBars() {
    // There are two groups at the same spot, both starting at alpha 0: health alone, or health
    // with a second, gold bar. Each has its own canvas field, so that one can be faded in without
    // the other.
    return Box().Centre(0, -84).Children({
        Faded(ThinBar(26, ThinFill(Palette::green).Bind(FIELD(playerHpBar))), 0).Bind(FIELD(playerHpBarCanvas)),
        Faded(Box(), 0)
            .Bind(FIELD(playerAgentHpBarCanvas))
            .Children({
                ThinBar(18, ThinFill(Palette::gold).Bind(FIELD(playerAeentBar))).Centre(0, -20),
                ThinBar(26, ThinFill(Palette::green).Bind(FIELD(playerAgentHpBar))),
            }),
    });
}

Node BattleUIManager::ActiveSkills() {
    std::vector<Node> slots;
    slots.reserve(activeSkillSlots);
    // The slots all bind to the one field skillList, from the top of the column down.
    for (int slot = 0; slot < activeSkillSlots; ++slot) slots.push_back(Make<ActiveSkill>().Bind(FIELD(skillList)));
    return Column(18).BottomRight(margin, 120).Children(std::move(slots));
}

}  // namespace Ember::Game::UINS
