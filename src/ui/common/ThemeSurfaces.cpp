/*
 * Builds the parts that mostly show things: captions, plates, badges, slots, bars and decorations.
 * Captions take a localization key and leave the wording to a component, while plain texts start
 * empty for code to fill. Marks such as the red dot start hidden until code shows them. Spanning
 * and OnCorner place parts relative to the parent, and Fountain works out a tween for each of its
 * drops.
 */
#include "engine/math/Random.h"
#include "localization/StaticLocalizedText.h"
#include "ui/common/Theme.h"

namespace Ember::Theme {
namespace {

/// Spans these fractions of the parent, whatever its size.
Node::Step Spanning(Vec2 min, Vec2 max) {
    // Captures by value, because the step runs after this function has returned.
    return [=](SceneObject& object) {
        RectTransform& rect = *object.Get<RectTransform>();
        rect.anchorMin = min;
        rect.anchorMax = max;
        // With no extra size the rectangle is exactly the span between its anchors.
        rect.sizeDelta = Vec2(0);
    };
}

/// Centred on the parent's top right corner, or that far inside it, so that it swells in place.
Node OnCorner(Node node, Vec2 inset) {
    return std::move(node).TopRight(inset.x, inset.y).Pivot(0.5f, 0.5f);
}

}  // namespace

Node Caption(std::string key, const TextStyle& style) {
    using Localized = Orvik::LocalizationNS::StaticLocalizedText_UGUI;
    // Without a key no localizer is added, so nothing of that kind competes with text set by code.
    if (key.empty()) return Text("", style);
    return Text("", style).With<Localized>([key = std::move(key)](Localized& localized) { localized.text = key; });
}

Node Title(std::string key) {
    // The lower inset is larger, which puts the caption 12 above the middle of the picture.
    return Picture("ui/ribbon").Size(640, 140).Children({Caption(std::move(key), Style::title).Fill(100, 18, 100, 42)});
}

Node SectionHeading(std::string key) {
    const auto rule = [](float from, float to) {
        // In a heading 70 high the rule is 0.06 * 70 = 4.2 thick. The caption spans 0.26 to 0.74
        // of the width, 0.02 away from either rule.
        return Solid(Palette::muted.WithAlpha(0.4f)).Then(Spanning({from, 0.47f}, {to, 0.53f}));
    };
    return Box().Height(70).FillWidth().Children({
        rule(0.02f, 0.24f),
        rule(0.76f, 0.98f),
        Caption(std::move(key), Style::heading.Sized(44)).Then(Spanning({0.26f, 0}, {0.74f, 1})),
    });
}

Node Badge(std::string key) {
    return OnCorner(Picture("ui/badge"), {72, 8}).Children({Caption(std::move(key), Style::small).Fill(12, 6, 12, 8)});
}

Node Plate() {
    return Picture("ui/plate");
}

Node Inset() {
    return Picture("ui/plate_inset");
}

Node Card() {
    return Picture("ui/card");
}

Node GoldCard() {
    return Picture("ui/card_gold");
}

Node Divider() {
    return Picture("ui/divider").FillWidth();
}

Node Slot(float size, std::string_view frame) {
    constexpr float drawnSize = 160;
    // Borders shrink with slots smaller than the drawn size but never grow: a size of 80 gives
    // 0.5, and 320 gives 1.
    return Picture(frame).Size(size, size).With<Image>([=](Image& image) {
        image.borderScale = std::min(1.f, size / drawnSize);
    });
}

Node SlotIcon(std::string_view address) {
    // The size of 0 is replaced by the span, the middle 78 percent of the parent: about 125 in a
    // slot of 160.
    return Icon(address, 0).Then(Spanning(Vec2(0.11f), Vec2(0.89f)));
}

Node SelectFrame() {
    // The negative inset lets the frame reach 10 beyond its parent on each side.
    return Picture("ui/select_frame").Fill(-10).Hidden();
}

Node RedDot() {
    return OnCorner(Picture("ui/red_dot"), {12, 12}).Then(AutoClip(Motion::Pulse())).Hidden();
}

Node Rays(float size, Color color) {
    return Icon("ui/rays", size).Tint(color).Then(AutoClip(Motion::Spin()));
}

Node Glow(float size, Color color) {
    return Icon("ui/glow", size).Tint(color);
}

Node Fountain(std::string_view icon, int count, Vec2 reach) {
    // A generator of its own, so that the look takes nothing from the game's luck.
    Random random = Random::CreateFromIndex(count);
    // The generator is seeded with the count, so equal counts give the same pattern. Adding or
    // reordering draws below changes the look of every fountain.
    std::vector<Node> drops;
    for (int i = 0; i < count; ++i) {
        // Splits the range from -1 to 1 into equal lanes and picks a random place in each, so the
        // drops spread evenly. With 4 drops, index 1 and a draw of 0.5 this gives 2 * 1.5 / 4 - 1
        // = -0.25. A count of 0 skips the loop and so the division.
        const float side = 2 * (static_cast<float>(i) + random.NextFloat()) / static_cast<float>(count) - 1;
        const float height = reach.y * random.NextFloat(0.45f, 1);
        const float seconds = random.NextFloat(1, 1.7f);
        // Rises for half the time, then falls to a quarter of the height, where the drop has
        // shrunk to nothing.
        Tween leap = Tween::MoveY("", {0, height}, seconds / 2)
                         .Then(Tween::MoveY("", height / 4, seconds / 2).Eased(Ease::InQuad));
        // The leap joins after the linear easing is set, so that it keeps its own curve while the
        // sideways flight stays even.
        Tween flight = Tween::MoveX("", {0, side * reach.x}, seconds)
                           .With(Tween::Rotate("", {0, side * -300}, seconds))
                           .With(Tween::Scale("", {0, 1, 1, 1, 1, 0}, seconds))
                           .Eased(Ease::Linear)
                           .With(std::move(leap));
        // Differing delays and durations keep the drops from moving in step.
        drops.push_back(Icon(icon, random.NextFloat(44, 80))
                            .Then(AutoClip(std::move(flight).After(random.NextFloat(0, 0.3f)).Loop())));
    }
    // A box without size takes up no room and gives the drops one common origin.
    return Box().Size(0, 0).Children(std::move(drops));
}

Node Bar() {
    return Picture("ui/bar_track").Size(600, 48);
}

Node BarFill(Color color, float amount) {
    // The inset of 6 leaves a rim of the track visible: in a bar 48 high the fill is 36 high.
    return Filled("ui/bar_fill", Image::Fill::Horizontal, amount).Fill(6).Tint(color);
}

Node BarText() {
    return Text("", Style::small).Fill(12, 0, 12, 0);
}

Node Amount(std::string_view icon, const TextStyle& style) {
    // The text starts at 76, which is 12 past the icon.
    return Box().Size(220, 64).Children({Icon(icon, 64).Left(0), Text("", style.Left()).Fill(76, 0, 0, 0)});
}

}  // namespace Ember::Theme
