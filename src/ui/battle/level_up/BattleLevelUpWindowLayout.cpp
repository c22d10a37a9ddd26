/*
 * Lays out the level-up window: a glowing title on top, the column of cards in the middle and the
 * buttons below. The widgets bound here are the ones that the window's logic shows, hides and
 * fills. The cards join `nodes`, so their number here is the most that one offer can show.
 */
#include <fmt/format.h>

#include "ui/battle/LightStreak.h"
#include "ui/battle/level_up/BattleLevelUpWindow.h"
#include "ui/common/AdvertButton.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node BattleLevelUpWindow::Layout() {
    // Copies of one node bound to the same vector, so that each card adds itself to `nodes`. The
    // tip goes into the column after them and isn't counted as a card.
    std::vector<Node> cards(maxOfferCards, Make<BattleUILevelUpSelectionNode>().Bind(FIELD(nodes)));
    cards.push_back(Row(12)
                        .Height(70)
                        .Bind(FIELD(luckTip))
                        .Children({
                            Icon("items/clover", 60),
                            Fitted(Caption("LevelUp_LuckTip", Style::small.Colored(Palette::lilac))),
                        }));

    return Overlay({
        Rays(820, Palette::gold.WithAlpha(0.45f)).Centre(0, 750),
        LightStreak(Palette::amber, 2).Centre(0, 750).Bind(FIELD(lightImg)),
        Fountain("icons/star", 10, {480, 190}).Centre(0, 720),
        Caption("LevelUp_Title", Style::banner.Sized(124)).Centre(0, 750).Size(900, 170),
        Caption("LevelUp_Choose").Centre(0, 630).Size(900, 64),
        Column(24, Alignment::centre).Centre(0, 40).Size(980, 1060).Children(std::move(cards)),
        // They come late, since they lie where the thumb was steering.
        Controls().Centre(0, -710).Then(AutoClip(Motion::PopIn("", 0.25f))),
    });
}

Node BattleLevelUpWindow::Controls() {
    constexpr float side = 240;
    constexpr float buttonY = 110;
    constexpr float noteY = 16;
    // The two reroll buttons share one place, as `RefreshAdRefreshBtn` shows just one of them at a
    // time, and the count below serves both. The skip note prints `goldNumber`, here +20, the same
    // constant that a skip pays.
    return Box().Size(980, 380).Children({
        TextButton("LevelUp_Reroll", Face::plum, "icons/reroll").Centre(-side, buttonY).Bind(FIELD(refreshBtn)),
        BattleAdButton("LevelUp_Reroll", BehaviourTrack::LevelUp_RefreshBtn, "ad_skillrefresh_click", "RefreshShake")
            .Centre(-side, buttonY)
            .Bind(FIELD(adRefreshBtn)),
        Text("", Style::small.Sized(36)).Centre(-side, noteY).Bind(FIELD(refreshCountTxt)),
        TextButton("LevelUp_Skip", Face::plum, "icons/skip").Centre(side, buttonY).Bind(FIELD(skipBtn)),
        Row(8)
            .Centre(side, noteY)
            .Children({
                Icon("icons/coin", 44),
                Fitted(Text(fmt::format("+{}", goldNumber), Style::small.Sized(36).Colored(Palette::gold))),
            }),
        BattleAdButton("LevelUp_TakeAll", BehaviourTrack::LevelUp_GetAllBtn, "ad_skillall_click", "GetAllShake")
            .With<Image>([](Image& face) { face.SetSprite(Face::gold); })
            .Centre(0, -106)
            .Size(560, 140)
            .Bind(FIELD(getAllBtn)),
    });
}

}  // namespace Ember::Game::UINS
