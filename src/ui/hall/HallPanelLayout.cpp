/*
 * Assembles the home screen from the role's figure, two side columns, a battle row and a row of
 * tiles, and gives them a shared entrance. Small builders at the top make the pieces that repeat.
 * The fields bound along the way are the ones that the panel's wiring and refreshes work on, so a
 * node that loses its binding leaves them without a target.
 */
#include "ui/common/Theme.h"
#include "ui/hall/AttributeNode.h"
#include "ui/hall/HallPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

// Serves as the width of both columns too, so a button fills its column exactly.
constexpr float sideSize = 156;
constexpr float tileSize = 210;

/// An icon over its caption, for the edges of the screen.
Node SideButton(std::string_view icon, std::string key) {
    // The negative margins let the caption run 14 past each side, which makes it 156 + 28 = 184
    // wide, so longer words fit under the icon.
    return Clickable(Box().Size(sideSize, sideSize))
        .Children({
            Picture("ui/circle").Size(132, 132).Top(2).Tint(Palette::night.WithAlpha(0.5f)),
            Icon(icon, 116).Top(4),
            Caption(std::move(key), Style::small).Bottom(0).Height(44).FillWidth(-14, -14),
        });
}

Node SideButton(std::string_view icon, std::string key, Field<Handle<Image>> redDot) {
    // With its pivot in the middle, the dot is placed by its centre, not by its corner, and stays
    // centred there at any size.
    return SideButton(icon, std::move(key)).Children({RedDot().TopRight(24, 20).Pivot(0.5f, 0.5f).Bind(redDot)});
}

Node ChestButton(std::string_view picture, Color light, Field<Handle<Label>> number) {
    // The rays at 280 and the picture at 200 spill over this box of 190, whose size is the one
    // that counts for its place in the row.
    return Clickable(Box().Size(190, 190))
        .Children({
            Rays(280, light.WithAlpha(0.55f)),
            Icon(picture, 200).Then(AutoClip(Motion::Wiggle())),
            Badge().Width(84).TopRight(30, 20).Pivot(0.5f, 0.5f).Bind(number),
        });
}

/// The chosen role on its mount, standing on the scenery's knoll and breathing.
Node Figure() {
    // The knight is a starting picture, which ShowRole replaces if it finds a figure for the
    // chosen role. The pivot lies at the feet, so they stay put while the height grows by 2.5% and
    // the width shrinks by 0.8%. Each way takes 1.2 seconds, so a full breath lasts 2.4.
    return Picture("figures/knight")
        .Centre(0, -320)
        .Pivot(0.5f, 0)
        .Then(AutoClip(Tween::ScaleY("", {1, 1.025f}, 1.2f)
                           .With(Tween::ScaleX("", {1, 0.992f}, 1.2f))
                           .Eased(Ease::InOutSine)
                           .Loop(Tween::forever, Tween::Repeat::Yoyo)));
}

Tween SlideIn(const char* column, float from) {
    // The column starts `from` units off and ends at offset 0: -200 brings it in from the left,
    // 200 from the right. OutBack carries it slightly past its place before it settles.
    return Tween::MoveX(column, {from, 0}, 0.3f).Eased(Ease::OutBack);
}

}  // namespace

Node HallPanel::LeftColumn() {
    // Each gift node is bound as an object and as a button, so hiding the object takes the button
    // with it. The limited gift's label is bound as limitGiftTime, which puts the countdown where
    // the other buttons have their captions. Tasks start hidden until UnlockBtn decides.
    return Column(22).Width(sideSize).Children({
        SideButton("icons/sign_in", "Hall_SignIn", FIELD(siginInRedPoint)).Bind(FIELD(signInBtn)),
        SideButton("icons/tasks", "Hall_Tasks", FIELD(taskRedPoint)).Hidden().Bind(FIELD(taskBtn)),
        SideButton("icons/battle_pass", "Hall_BattlePass", FIELD(battlePassRedPoint)).Bind(FIELD(battlePassBtn)),
        SideButton("icons/gift", "Hall_Gifts").Bind(FIELD(permanentGiftObj)).Bind(FIELD(permanentGiftBtn)),
        SideButton("icons/gift_limited", "")
            .Bind(FIELD(LimitGiftObj))
            .Bind(FIELD(LimitGiftBtn))
            .Bind(FIELD(limitGiftTime)),
        SideButton("icons/gift", "Hall_Gifts").Hidden().Bind(FIELD(giftBtn)),
    });
}

Node HallPanel::RightColumn() {
    // Awake settles once whether IosBtn shows, while the shop and the piggy bank are decided anew
    // at each SetData.
    return Column(22).Width(sideSize).Children({
        SideButton("icons/shop", "Hall_Shop", FIELD(shopRedPoint)).Bind(FIELD(shopBtn)),
        SideButton("icons/month_card", "Hall_MonthCard", FIELD(monthCardRedPoint)).Bind(FIELD(monthCardbtn)),
        SideButton("icons/piggy_bank", "Hall_PiggyBank", FIELD(piggyBankRedPoint)).Bind(FIELD(piggyBankBtn)),
        SideButton("icons/feedback", "Hall_MoreGames").Hidden().Bind(FIELD(discordBtn)),
        SideButton("icons/crown", "Hall_Offers").Bind(FIELD(IosBtn)),
    });
}

Node HallPanel::BattleRow() {
    // The chests take 36 to 226 and 854 to 1044 of the 1080, and the centred battle button 270 to
    // 810, so a gap of 44 is left on both sides. The glow comes before the button in the list and
    // so lies behind it; its aspect lock is lifted to let it fill 900 by 420.
    return Box().Size(1080, 190).Children({
        ChestButton("chests/silver_closed", Palette::sky, FIELD(sliverNumber)).Left(36).Bind(FIELD(sliverBox)),
        ChestButton("chests/gold_closed", Palette::gold, FIELD(boxNumber)).Right(36).Bind(FIELD(boxBtn)),
        Glow(0, Palette::amber.WithAlpha(0.5f))
            .Size(900, 420)
            .With<Image>([](Image& glow) { glow.preserveAspect = false; })
            .Then(AutoClip(Motion::Blink())),
        // Like the logo, its caption is the same in every language.
        Clickable(Picture(Face::gold).Size(540, 184))
            .Bind(FIELD(battleBtn))
            .Children({Text("开始游戏", Style::label.Sized(84))
                           .Fill(30, 10, 30, 28)
                           .Then(AutoClip(Motion::Pulse()))
                           .Bind(FIELD(battleTxt))}),
    });
}

Node HallPanel::TileRow() {
    // Four tiles and three gaps make 4 x 210 + 3 x 36 = 948. The role tile's picture is taken from
    // child 0 of what TileButton builds, so a change in that builder's order of children would
    // give roleImg the wrong node.
    return Row(36).Children({
        TileButton("", "", tileSize)
            .Bind(FIELD(selectRoleBtn))
            .Bind(FIELD(selectRoleTxt))
            .Then([this](SceneObject& tile) { roleImg = tile.Child(0).Get<Image>(); })
            .Children({RedDot().Bind(FIELD(roleRedPoint))}),
        TileButton("icons/power_up", "Hall_PowerUps", tileSize)
            .Bind(FIELD(upBtn))
            .Children({RedDot().Bind(FIELD(upRedPoint))}),
        TileButton("icons/swords", "Hall_Attributes", tileSize).Bind(FIELD(showArributeBtn)),
        TileButton("icons/endless", "Hall_Endless", tileSize)
            .Bind(FIELD(endlessBtn))
            .Bind(FIELD(endlessText))
            .Children({
                Icon("icons/lock", 72).TopRight(-14, -14).Bind(FIELD(endlessLock)),
                Text("", Style::small.Sized(25).Colored(Palette::lilac).Wrapped().Top())
                    .Bottom(-84)
                    .Size(250, 80)
                    .Bind(FIELD(endlessDesTxt)),
            }),
    });
}

Node HallPanel::Layout() {
    // The tweens find their targets by the names given with Named below, so a name must change in
    // both places at once. Joined by With, they run side by side and not one after another.
    Tween entrance = Tween::Fade("Hero", {0, 1}, 0.25f)
                         .With(SlideIn("LeftColumn", -200))
                         .With(SlideIn("RightColumn", 200))
                         .With(Motion::RiseIn("BattleRow"))
                         .With(Motion::RiseIn("TileRow", 0.06f));
    // The attribute card follows all its siblings, so that its scrim lies over them and takes
    // their clicks.
    return Box()
        .Fill()
        .Children({
            Box().Named("Hero").Children({Figure().Bind(FIELD(figureImg))}),
            IconButton("icons/settings").TopLeft(32, 24).Bind(FIELD(settingBtn)),
            Clickable(Picture("brand/age_rating").Size(92, 115)).TopLeft(176, 24).Bind(FIELD(ageTipsBtn)),
            LeftColumn().Named("LeftColumn").TopLeft(22, 200),
            RightColumn().Named("RightColumn").TopRight(22, 200),
            BattleRow().Named("BattleRow").Bottom(370),
            TileRow().Named("TileRow").Bottom(96),
            Make<AttributeNode>().Hidden().Bind(FIELD(attributeNode)),
        })
        .Then(AutoClip(std::move(entrance)));
}

}  // namespace Ember::Game::UINS
