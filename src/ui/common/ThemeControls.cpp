/*
 * Builds the tappable controls as node trees and changes their look once they exist. Text buttons
 * go through TextButton, which lays a caption and an optional named icon on a picture; the advert
 * buttons then look that icon up by its name. The functions that take a handle or a scene object
 * work on built controls: they swap sprites, recolour a caption or set a grey material shared by
 * every call.
 */
#include "engine/render/Material.h"
#include "ui/common/AdvertButton.h"
#include "ui/common/Theme.h"

namespace Ember::Theme {
namespace {

using Game::UINS::AdvertButton;

/// The side of a button shows below its face.
constexpr float lip = 14;
// The caption's left inset beside an icon: the icon takes 68, which leaves a gap of 8.
constexpr float iconRoom = 76;
// TextButton gives the icon this name and AdButton finds it by the same name, so both must use
// this constant.
constexpr const char* buttonIconName = "ButtonIcon";

/// The part of a button's face that content may use.
Node OnFace(float margin, std::vector<Node> content) {
    // The lip is added to the lower margin only, which centres content on the face and not on the
    // whole picture. A button 128 high leaves 128 - 10 - 24 = 94 for content.
    return Box().Fill(margin, 10, margin, 10 + lip).Children(std::move(content));
}

}  // namespace

Node TextButton(std::string key, std::string_view face, std::string_view icon) {
    std::vector<Node> content{
        Caption(std::move(key), Style::label.Sized(48)).Fill(icon.empty() ? 0 : iconRoom, 0, 0, 0)};
    if (!icon.empty()) content.push_back(Icon(icon, 68).Named(buttonIconName).Left(0));
    return Clickable(Picture(face).Size(400, 128)).Children({OnFace(28, std::move(content))});
}

Node GoldButton(std::string key) {
    return TextButton(std::move(key), Face::gold);
}

Node TealButton(std::string key) {
    return TextButton(std::move(key), Face::teal);
}

Node PlumButton(std::string key) {
    return TextButton(std::move(key), Face::plum);
}

Node PriceButton(std::string_view currencyIcon, std::string_view face) {
    // The later width replaces TextButton's 400. With an icon the text has 300 - 2 * 28 - 76 = 168
    // left.
    return TextButton("", face, currencyIcon).Width(300);
}

Node IconButton(std::string_view icon, float size) {
    // Raised by half the lip, 7, to sit in the middle of the face.
    return Clickable(Picture("ui/button_square").Size(size, size))
        .Children({Icon(icon, size * 0.62f).Centre(0, lip / 2)});
}

Node TileButton(std::string_view icon, std::string key, float size) {
    // The caption's lower edge stands at 14 + 6 = 20, clear of the lip.
    return Clickable(Picture("ui/button_square").Size(size, size))
        .Children({
            Icon(icon, size * 0.66f).Top(size * 0.02f),
            Caption(std::move(key), Style::small).Bottom(lip + 6).Height(44).FillWidth(8, 8),
        });
}

Node CloseButton() {
    return Clickable(Picture("ui/close"));
}

Node TapArea() {
    return Clickable(Box().Fill()).With<Button>([](Button& button) { button.squashes = false; });
}

Node AdButton(std::string key, BehaviourTrack track, std::string_view face) {
    // The icon given here is not empty, so TextButton has added the named node that Find must
    // return.
    return TextButton(std::move(key), face, "icons/advert").With<AdvertButton>([track](AdvertButton& advert) {
        advert.track = track;
        advert.button = advert.Owner().Get<Button>();
        advert.mark = advert.Owner().Find(buttonIconName)->Get<Image>();
    });
}

Node BattleAdButton(std::string key, BehaviourTrack track, std::string clickEvent, const std::string& shakeState) {
    // The event is moved into the step but the state is copied, because the return below still
    // needs it.
    Node button = AdButton(std::move(key), track)
                      .With<AdvertButton>([clickEvent = std::move(clickEvent), shakeState](AdvertButton& advert) {
                          advert.clickEvent = clickEvent;
                          advert.followsRemoveAd = true;
                          advert.removedState = shakeState;
                      });
    // The clip takes the same name as removedState. With an empty state there is no clip to add.
    return shakeState.empty() ? button : std::move(button).Then(Clip(shakeState, Motion::Wiggle()));
}

Node CurrencyChip(std::string_view icon, bool withPlus) {
    // The icon reaches from -14 to 74, so the text starts at 78. On the right the plus takes 10 +
    // 52 = 62 of the 64 kept free.
    std::vector<Node> content{Icon(icon, 88).Left(-14),
                              Text("", Style::label.Sized(40)).Fill(78, 4, withPlus ? 64 : 24, 4)};
    if (withPlus) content.push_back(Icon("icons/plus", 52).Right(10));
    return Picture("ui/pill").Size(280, 72).Children(std::move(content));
}

Node Tab(std::string key) {
    // Starts out unselected; ShowSelected swaps this picture and recolours the caption.
    return Clickable(Picture("ui/tab_off").Size(300, 104)).Children({Caption(std::move(key)).Fill(24, 16, 24, 12)});
}

Node Switch() {
    return Clickable(Picture("ui/toggle_off"));
}

Node VolumeSlider() {
    return SliderBar(Bar().Width(480), BarFill(Palette::gold, 1), Picture("ui/knob"));
}

Node ScrollThumb() {
    return ScrollTrack(Picture("ui/white_round").Tint(Palette::muted.WithAlpha(0.6f)), 10);
}

void ShowSelected(Handle<Button> tab, bool selected) {
    tab->targetImage->SetSprite(selected ? "ui/tab_on" : "ui/tab_off");
    // Relies on a label below the tab, which Tab supplies through its caption.
    tab->Owner().GetInChildren<Label>()->color = selected ? Palette::cream : Palette::muted;
}

void ShowSwitched(Handle<Button> toggle, bool on) {
    toggle->targetImage->SetSprite(on ? "ui/toggle_on" : "ui/toggle_off");
}

void ShowGreyed(SceneObject& widget, bool greyed) {
    // Made on the first call and kept, so that later calls can tell by comparison which images
    // were greyed here.
    static const auto grey = Material::Create(Shaders::grey);
    widget.ForEachInChildren<Image>([&](Image& image) {
        // Clearing touches only the images that bear the shared grey, so one with some other
        // material keeps it.
        if (greyed || image.material == grey) image.material = greyed ? grey : nullptr;
    });
}

void SetUsable(Handle<Button> button, bool usable) {
    button->interactable = usable;
    // Greying follows the flag here, so the look and the response to taps change together.
    ShowGreyed(button->Owner(), !usable);
}

}  // namespace Ember::Theme
