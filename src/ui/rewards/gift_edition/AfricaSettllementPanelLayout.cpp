/*
 * Builds the node trees of the prize tiles and of the settlement panel, and binds their nodes to
 * the fields that the panel's code fills. Texts and pictures that depend on the run start empty
 * and get their content in SetData. Wheel places the tiles by the same angle step that PointAt
 * uses for the needle, so the two agree as long as both count prizes from the top.
 */
#include <cmath>

#include "ui/common/Theme.h"
#include "ui/rewards/gift_edition/AfricaSettllementPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

// clang-format off

Node RewardDrawIcon::Layout() {
    // The dark and the lit coin share one centre, because ShowWon swaps them in place. Their first
    // state is settled by SetData, not here.
    return Box().Size(170, 170).Children({
        Glow(320, Palette::amber).Hidden().Bind(FIELD(selectImg)),
        Icon("icons/coin_pile", 84).Centre(0, 4).Bind(FIELD(darkImg)),
        Box().Centre(0, 4).Bind(FIELD(lightImge)).Children({Rays(210), Icon("icons/coin_sack", 84)}),
        Text("", Style::heading.Sized(42)).Size(150, 52).Centre(0, 64).Bind(FIELD(multipleTxt)),
        Text("", Style::label.Sized(36)).Size(150, 46).Centre(0, -54).Bind(FIELD(numberText)),
        Icon("icons/check", 64).Centre(42, -4).Bind(FIELD(hookImg)),
    });
}

Node AfricaSettllementPanel::RunSummary() {
    return Card().Size(960, 290).Children({
        Picture("").Size(336, 224).Left(34).Bind(FIELD(mapImg)),
        Slot(120, "ui/slot_gold").BottomLeft(270, 18).Children({SlotIcon().Bind(FIELD(roleIconImg))}),
        Text("", Style::heading.Left()).Size(500, 64).TopLeft(420, 28).Bind(FIELD(mapDesTxt)),
        Grid(2, {250, 64}, {10, 16}).TopLeft(420, 110).Children({
            Amount("icons/clock").Bind(FIELD(survivalTimeTxt)),
            Amount("icons/upgrade").Bind(FIELD(roleLevelTxt)),
            Amount("icons/skull").Bind(FIELD(killEnemyNumberTxt)),
            Amount("icons/coin", Style::label.Colored(Palette::gold)).Bind(FIELD(goldNumberTxt)),
        }),
    });
}

Node AfricaSettllementPanel::Wheel() {
    constexpr float size = 860;
    constexpr float prizeRadius = 258;

    std::vector<Node> parts{Icon("offers/wheel_disc", size)};
    for (size_t prize = 0; prize < GoldWheel::weight.size(); ++prize) {
        const float angle = glm::radians(degreesPerPrize * static_cast<float>(prize));
        // Sine gives x and cosine gives y, so prize 0 sits at the top (0, 258) and a quarter turn
        // lands on the right (258, 0). Binding in prize order is what lets the panel use a prize
        // number as the index into RewardDrawIcons.
        parts.push_back(Make<RewardDrawIcon>()
                            .Centre(prizeRadius * std::sin(angle), prizeRadius * std::cos(angle))
                            .Bind(FIELD(RewardDrawIcons)));
    }
    // The needle is an empty box as large as the wheel with the pointer at its top edge, so
    // turning the box carries the pointer round the rim.
    parts.push_back(Box().Fill().Bind(FIELD(needle)).Children({Picture("offers/wheel_pointer").Size(84, 112).Top(-36)}));
    return Box().Size(size, size).Children(std::move(parts));
}

Node AfricaSettllementPanel::Layout() {
    // Offsets count from the middle of the screen and grow upwards: the title is at 830 and the
    // leave button at -780.
    return Overlay({
        Title("GiftEdition_Wheel").Centre(0, 830),
        RunSummary().Centre(0, 600),
        Wheel().Centre(0, -30),
        Text("", Style::small).Centre(0, -500).Bind(FIELD(adHaveTimeTXT)),
        Row(28).Centre(0, -610).Children({
            AdButton("GiftEdition_Spin", BehaviourTrack::CombatStatistics_DoubleBtn).Width(440).Bind(FIELD(adDoubleBtn)),
            TextButton("UI_AfricaEndGiftAd", Face::rose, "icons/gift").Width(440).Bind(FIELD(buyGiftBtn)),
        }),
        GoldButton("GiftEdition_Leave").Width(520).Centre(0, -780).Bind(FIELD(getRewardOutBtn)),
    }, 0.9f);
}

// clang-format on

}  // namespace Ember::Game::UINS
