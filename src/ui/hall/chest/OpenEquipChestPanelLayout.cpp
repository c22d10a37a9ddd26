/*
 * Builds the reveal screen and the clips that the panel plays by name. The clips carry motion as
 * well as calls into the panel, so the chest's drop leads to the cards' flight, and the closing
 * clip to CloseEvent. OpenTreasure and the KeepCard clips hold just the resting poses, for a
 * player who hurries. Clips find their targets by name, so a renamed node or field needs the same
 * change in the strings here.
 */
#include "engine/audio/AudioManager.h"
#include "ui/common/CareItem.h"
#include "ui/common/Theme.h"
#include "ui/hall/chest/OpenEquipChestPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

constexpr float chestY = -300;
constexpr float cardsY = 240;
constexpr float cardGap = 24;

// A motion of no length whose two keys are equal, which puts the target straight into a pose.
Tween AtOnce(Tween (*motion)(TweenTarget, TweenKeys, float), const std::string& target, float value) {
    return motion(target, {value, value}, 0);
}

std::string CardName(int card) {
    return "cardArray[" + std::to_string(card) + ']';
}

}  // namespace

Node OpenEquipChestPanel::Layout() {
    const auto card = [this] { return Make<CareItem>().Bind(FIELD(cardArray)); };
    // Both end buttons share one place, since OfferNext shows one and hides the other.
    const auto endButton = [](Node button) {
        return std::move(button).Centre(0, -720).Width(480).Then(AutoClip(Motion::PopIn()));
    };
    // The same values that ChestShowClip ends on, so a press at any moment of the drop or rattle
    // leads to the same picture. A change to the end of that clip has to be made here too.
    const Tween chestOpen = AtOnce(Tween::MoveY, "boxIcon", 0)
                                .With(AtOnce(Tween::Rotate, "boxIcon", 0))
                                .With(AtOnce(Tween::Scale, "boxIcon", 1))
                                .With(AtOnce(Tween::Scale, "Light", 1))
                                .With(AtOnce(Tween::Alpha, "Burst", 0));
    return Box()
        .Fill()
        .Children({
            Backdrop("backgrounds/hall_blurred"),
            Scrim(0.72f),
            Chest().Centre(0, chestY).Bind(FIELD(boxObj)),
            Text("", Style::banner.Sized(96)).Centre(0, 720).Size(960, 140).Bind(FIELD(tilteTxt)),
            Text("", Style::body).Centre(0, 590).Size(900, 110).Bind(FIELD(desTxt)),
            Row(cardGap).Centre(0, cardsY).Bind(FIELD(cardObj)).Children({card(), card(), card()}),
            TapArea()
                .Bind(FIELD(showRewardBtn))
                .Children({Caption("Chest_TapToHurry", Style::body).Centre(0, -860).Then(AutoClip(Motion::Blink()))}),
            endButton(GoldButton("Chest_OpenNext"))
                .Bind(FIELD(openNexBoxBtn))
                .Children({Text("", Style::label).Top(-72).Bind(FIELD(openProTxt))}),
            endButton(GoldButton("UI_Confirm")).Bind(FIELD(DoneBtn)),
        })
        .Then(Clip("Show", Tween::Fade("", {0, 1}, 0.2f)))
        .Then(Clip("EquipChestShow", ChestShowClip()))
        .Then(Clip("OpenTreasure", chestOpen))
        .Then(CardClips("One", 1))
        .Then(CardClips("Three", 3));
}

Node OpenEquipChestPanel::Chest() {
    // The rays and their glow sit in one named box, so that a single Scale on Light moves both.
    return Box().Children({
        Box().Named("Light").Children({Rays(1100, Palette::gold.WithAlpha(0.55f)), Glow(800)}),
        Icon("chests/gold_closed", 520).Bind(FIELD(boxIcon)),
        Glow(900, Palette::cream).Named("Burst"),
    });
}

/// The chest drops, rattles and bursts open.
Tween OpenEquipChestPanel::ChestShowClip() {
    return Tween::Delay(0)
        .Then([this] {
            // HideChestAndCards has switched the box off, so it has to be active before the drop
            // can be seen.
            ShowBoxEvent();
            AudioManager::PlaySound("GetThreasureChest");
        })
        .Then(Tween::MoveY("boxIcon", {700, 0}, 0.5f).Eased(Ease::OutBounce))
        .Then(Tween::Rotate("boxIcon", {0, 5, -6, 7, -8, 8, 0}, 0.45f).Eased(Ease::Linear))
        .With(Tween::Scale("boxIcon", {1, 0.88f}, 0.45f))
        .Then([this] {
            // Reached after the drop of 0.5 seconds and the rattle of 0.45, so 0.95 seconds in.
            // The row of cards is made active before ShowCardEvent starts their flight.
            ChestChangeEvent();
            ShowCardObjEvent();
            ShowCardEvent();
        })
        .Then(Tween::Scale("boxIcon", 1, 0.3f).Eased(Ease::OutBack))
        .With(Tween::Scale("Light", {0, 1}, 0.35f))
        .With(Tween::Alpha("Burst", {0, 1, 0.6f, 0.25f, 0}, 0.45f).Eased(Ease::Linear));
}

/// The cards fly out of the chest one by one, stay, and shrink away with the panel.
Node::Step OpenEquipChestPanel::CardClips(const std::string& suffix, int cards) {
    constexpr float flight = 0.4f, stagger = 0.14f, leaving = 0.2f;
    // The empty target stands for the panel itself, which fades while its cards shrink.
    Tween show, keep, close = Tween::Fade("", 0, leaving);
    for (int card = 0; card < cards; ++card) {
        const std::string name = CardName(card);
        // The card's distance from the middle of the row. Of three cards, the first gets minus one
        // card width and gap, the second 0 and the third plus one; a single card gets 0. The gap
        // has to be the one the row uses.
        const float fromMiddle = (static_cast<float>(card) - (cards - 1) / 2.f) * (CareItem::size.x + cardGap);
        // Starts the card at the chest and ends it at its own place: the height offset is -300 -
        // 240 = -540. Starts are 0.14 seconds apart, so the third card sets off at 0.28 and lands
        // at 0.68.
        show = std::move(show).With(Tween::Scale(name, {0, 1}, flight)
                                        .With(Tween::MoveX(name, {-fromMiddle, 0}, flight))
                                        .With(Tween::MoveY(name, {chestY - cardsY, 0}, flight))
                                        .Eased(Ease::OutBack)
                                        .After(stagger * card));
        // The end of the flight as a pose, for cards that were hurried before or during it.
        keep = std::move(keep)
                   .With(AtOnce(Tween::Scale, name, 1))
                   .With(AtOnce(Tween::MoveX, name, 0))
                   .With(AtOnce(Tween::MoveY, name, 0));
        close = std::move(close).With(Tween::Scale(name, 0.6f, leaving));
    }
    const Node clips = Node()
                           .Then(Clip("ShowCard" + suffix, std::move(show).Then([this] { CardKeepEvent(); })))
                           .Then(Clip("KeepCard" + suffix, std::move(keep)))
                           .Then(Clip("CloseCard" + suffix, std::move(close).Then([this] { CloseEvent(); })));
    // The clips are captured by value, because the local node is gone by the time the step is
    // applied.
    return [clips](SceneObject& panel) { clips.ApplyTo(panel); };
}

}  // namespace Ember::Game::UINS
