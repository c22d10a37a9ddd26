/*
 * Builds the chest panel's nodes and the clips that take it from the closed chest to the opened
 * one and on to the cards. The clips hand control back to the panel: the drop-in ends in
 * TreasureShowTabAndAdEvent, the opening calls OpenChestShowRewardEvent partway and
 * OpenChestEndEvent at its end, and the card clips end in CardShowEnd or CloseEvent. Clips find
 * their targets by node name or bound field name, so a rename of either must reach the clip
 * strings too.
 */
#include <fmt/format.h>

#include "engine/audio/AudioManager.h"
#include "ui/battle/chest/OpenThreasureChest.h"
#include "ui/common/AdvertButton.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

constexpr float closedY = 107;
// The opened chest rests 547 units below the closed one, which leaves the space above it to the
// cards.
constexpr float openedY = -440;
constexpr float buttonY = -533;
constexpr float cardInterval = 0.14f;

/// Where a card comes to rest, from the open chest that it flies out of.
struct CardPlace {
    // Counted from openedY: copper's card at 690 comes to rest at 250 on the panel.
    Vec2 offset;
    float scale = 1;
};

// The order matters, since a place's index picks the card in carItemArray and sets its turn to
// fly. Gold's lower two stand half a pitch to either side, centred under the three above.
std::vector<CardPlace> PlacesOf(ChestRank rank) {
    constexpr float pitch = CareItem::size.x + 28;
    switch (rank) {
        case ChestRank::Copper: return {{{0, 690}, 1.45f}};
        case ChestRank::Silver: return {{{-pitch, 630}}, {{0, 700}}, {{pitch, 630}}};
        default: return {{{-pitch, 910}}, {{0, 910}}, {{pitch, 910}}, {{-pitch / 2, 480}}, {{pitch / 2, 480}}};
    }
}

// Move, growth and turn share the same 0.45 seconds. A card bound for the right starts at 70
// degrees and the others at -70, the middle one included; all end upright.
Tween FlyOut(const std::string& card, const CardPlace& place) {
    constexpr float seconds = 0.45f;
    return Tween::Delay(0)
        .Then([] { AudioManager::PlaySound("SelectShort"); })
        .Then(Tween::MoveX(card, {0, place.offset.x}, seconds))
        .With(Tween::MoveY(card, {0, place.offset.y}, seconds))
        .With(Tween::Scale(card, {0, place.scale}, seconds))
        .With(Tween::Rotate(card, {place.offset.x > 0 ? 70.f : -70.f, 0}, seconds))
        .Eased(Ease::OutBack);
}

}  // namespace

Node OpenThreasureChest::Layout() {
    // The flash comes last so that it lies over the rest, and at alpha 0 it hides nothing until a
    // clip plays it. Every rank gets its card clips here because the rank can still rise after the
    // layout is built.
    return Overlay({ClosedChest(), OpenedChest(), Title().Centre(0, 790).Bind(FIELD(titleTxt)),
                    Solid(Palette::cream.WithAlpha(0)).Named("Flash").Fill()},
                   0.86f)
        .Then(ChestClips())
        .Then(CardClips(ChestRank::Copper))
        .Then(CardClips(ChestRank::Silver))
        .Then(CardClips(ChestRank::Gold));
}

// The advert's group and the open button share one spot at buttonY, so they must take turns being
// shown.
Node OpenThreasureChest::ClosedChest() {
    return Box()
        .Fill()
        .Bind(FIELD(closeGroup))
        .Children({
            Box()
                .Named("Halo")
                .Centre(0, closedY)
                .Children({Rays(1250).Bind(FIELD(raysImg)), Glow(900, Palette::cream.WithAlpha(0.5f))}),
            Box().Named("Chest").Centre(0, closedY).Children({Icon("chests/bronze_closed", 600).Bind(FIELD(chestImg))}),
            Text("", Style::title).Centre(0, -280).Size(900, 84).Bind(FIELD(desTxt)),
            Box()
                .Centre(0, buttonY)
                .Then(AutoClip(Motion::PopIn()))
                .Bind(FIELD(upgradeGroup))
                .Children({
                    BattleAdButton("Chest_Upgrade", BehaviourTrack::TreasureBox_UpgradBox, "ad_boxup_click")
                        .Size(620, 150)
                        .Bind(FIELD(adBtn)),
                    Caption("Chest_UpgradeGain", Style::label.Colored(Palette::teal)).Centre(0, -120).Width(900),
                    Text("", Style::label.Sized(50)).Centre(0, -190).Bind(FIELD(adTimeTxt)),
                }),
            GoldButton("Chest_Open")
                .Centre(0, buttonY)
                .Size(520, 150)
                .Then(AutoClip(Motion::PopIn()))
                .Bind(FIELD(openBtn)),
        });
}

Node OpenThreasureChest::OpenedChest() {
    // Enough cards for the highest rank, all bound to one field that gathers them in order.
    // PlacesOf must not return more places than this, or a clip would name a card that isn't
    // there.
    std::vector<Node> cards(RewardCount(ChestRank::Gold), Make<CareItem>().Bind(FIELD(carItemArray)));
    return Box()
        .Fill()
        .Bind(FIELD(openGroup))
        .Children({
            Box()
                .Named("Hoard")
                .Centre(0, openedY)
                .Children({
                    Rays(1500, Palette::gold.WithAlpha(0.7f)),
                    Glow(900),
                    Box().Named("Sparks").Hidden().Children(
                        {Fountain("icons/coin", 16, {520, 520}), Fountain("icons/star", 9, {460, 640})}),
                    Icon("chests/bronze_open", 470).Bind(FIELD(openChestImg)),
                }),
            Box().Centre(0, openedY).Children(std::move(cards)),
            GoldButton("Chest_Take")
                .Centre(0, -800)
                .Size(520, 150)
                .Then(AutoClip(Motion::PopIn()))
                .Bind(FIELD(doneBtn)),
        });
}

Node::Step OpenThreasureChest::ChestClips() {
    const auto flash = [] { return Tween::Alpha("Flash", {0, 0.8f, 0.5f, 0.2f, 0}, 0.35f).Eased(Ease::Linear); };
    // OpenTreasure shakes the closed chest for 0.55 seconds before the reward event. Hoard then
    // starts 107 + 440 = 547 above its resting place, just where the closed chest stood, so the
    // two look like one chest that drops.
    const Node clips =
        Node()
            .Then(Clip("TreasureShow", Tween::MoveY("Chest", {900, 0}, 0.6f)
                                           .Eased(Ease::OutBounce)
                                           .With(Tween::Fade("", {0, 1}, 0.2f))
                                           .With(Motion::PopIn("Halo", 0.2f))
                                           .Then([this] { TreasureShowTabAndAdEvent(); })))
            .Then(Clip("Upgraded",
                       Motion::Punch("Chest").With(Motion::PopIn("Halo")).With(Motion::Punch("desTxt")).With(flash())))
            .Then(Clip("ShowTabTxt", Motion::Wiggle("chestImg")))
            .Then(Clip("OpenTreasure", Tween::Rotate("Chest", {0, 4, -5, 7, -8, 10, -11, 12, 0}, 0.55f)
                                           .With(Tween::Scale("Chest", 1.2f, 0.55f))
                                           .With(Tween::Scale("Halo", 1.5f, 0.55f))
                                           .Eased(Ease::InQuad)
                                           .Then([this] { OpenChestShowRewardEvent(); })
                                           .Then(Tween::MoveY("Hoard", {closedY - openedY, 0}, 0.3f))
                                           .With(Tween::Scale("Hoard", {1.5f, 1}, 0.3f))
                                           .With(flash())
                                           .Then([this] { OpenChestEndEvent(); })))
            .Then(Clip("PariticWith", Tween::Show("Sparks")));
    return [clips](SceneObject& object) { clips.ApplyTo(object); };
}

Node::Step OpenThreasureChest::CardClips(ChestRank rank) {
    constexpr float chestSettles = 0.25f;
    constexpr float closeSeconds = 0.25f;
    Tween show = Tween::Delay(0);
    Tween keep = Tween::Delay(0);
    Tween close = Tween::Fade("", 0, closeSeconds).Eased(Ease::InQuad);
    for (int i = 0; const CardPlace& place : PlacesOf(rank)) {
        const std::string card = fmt::format("carItemArray[{}]", i);
        const float sway = i % 2 == 0 ? 12 : -12;
        // Card i leaves at 0.25 + 0.14 * i seconds, so silver's third starts at 0.53 and lands at
        // 0.98.
        show = std::move(show).With(FlyOut(card, place).After(chestSettles + cardInterval * static_cast<float>(i)));
        // Begins at the height where FlyOut left the card, so nothing jumps when this clip takes
        // over. Neighbours sway in opposite directions.
        keep = std::move(keep).With(Tween::MoveY(card, {place.offset.y, place.offset.y + sway}, 1.1f));
        close = std::move(close).With(Tween::Scale(card, 0, closeSeconds).Eased(Ease::InBack));
        ++i;
    }
    // CloseEvent waits for the fade and the shrinking cards, so the panel isn't closed while they
    // are still in view.
    const Node clips = Node()
                           .Then(Clip(CardClip("ShowCard", rank), std::move(show).Then([this] { CardShowEnd(); })))
                           .Then(Clip(CardClip("KeepCard", rank),
                                      std::move(keep).Eased(Ease::InOutSine).Loop(Tween::forever, Tween::Repeat::Yoyo)))
                           .Then(Clip(CardClip("CloseCard", rank), std::move(close).Then([this] { CloseEvent(); })));
    return [clips](SceneObject& object) { clips.ApplyTo(object); };
}

}  // namespace Ember::Game::UINS
