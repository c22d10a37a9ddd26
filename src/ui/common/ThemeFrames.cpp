/*
 * Builds the outer frames of panels, from pop-ups over a scrim to full pages, and gives them their
 * opening and closing clips. The frames all pass through Frame, which ends with the PanelClips
 * step. That step finds the window and the scrim by name and ties the end of the clips to the
 * panel's open and close events, so the names link layout to motion.
 */
#include "core/panels/UIBase.h"
#include "ui/common/Theme.h"

namespace Ember::Theme {
namespace {

using Game::UINS::UIBase;

// The layouts below set these two names and AddPanelClips searches for them; a window without its
// name would not be the target of the pop-up clips.
constexpr const char* windowName = "Window";
constexpr const char* scrimName = "Scrim";
constexpr float openSeconds = 0.26f;
constexpr float closeSeconds = 0.14f;

/// Follows the parent's size every frame, since the window may be resized.
class CoverParent : public Component {
    void LateUpdate() override {
        const Vec2 picture = Owner().Get<Image>()->sprite->size;
        const Vec2 needed = Owner().Parent()->Get<RectTransform>()->Size() / picture;
        // The larger ratio covers the parent and keeps the picture's proportions. A picture of
        // 1000 x 500 in a parent of 1000 x 1000 needs 1 and 2, so it becomes 2000 x 1000 and
        // overhangs at the sides.
        Owner().Get<RectTransform>()->SetSize(picture * std::max(needed.x, needed.y));
    }
};

void AddPanelClips(SceneObject& object) {
    const Handle<UIBase> panel = object.Get<UIBase>();
    // The clips' callbacks use this handle later, so a missing panel has to show up here.
    Require(bool(panel), "a frame is the outermost node of a panel");
    const auto opened = [panel] { panel->OpenEvent(); };
    const auto closed = [panel] { panel->CloseEvent(); };
    const char* window = object.Find(windowName) ? windowName : "";
    const bool hasScrim = object.Find(scrimName) != nullptr;

    // The empty node only carries the clips to the existing object. The fade and pop-up clips
    // report to the panel when they end; the mask clips do not, so a pop-up and its mask played
    // together report once. Without a scrim the mask clips still exist, as empty tweens.
    Node()
        .Then(Clip("OpenFade", Tween::Fade("", {0, 1}, openSeconds).Then(opened)))
        .Then(Clip("CloseFade", Tween::Fade("", 0, closeSeconds).Then(closed)))
        .Then(Clip("OpenPopUp", Tween::Scale(window, {0.75f, 1}, openSeconds)
                                    .Eased(Ease::OutBack)
                                    .With(Tween::Fade(window, {0, 1}, openSeconds / 2))
                                    .Then(opened)))
        .Then(Clip("ClosePopUp", Tween::Scale(window, 0.85f, closeSeconds)
                                     .With(Tween::Fade(window, 0, closeSeconds))
                                     .Eased(Ease::InQuad)
                                     .Then(closed)))
        .Then(Clip("OpenPopUpMask", hasScrim ? Tween::Fade(scrimName, {0, 1}, openSeconds) : Tween()))
        .Then(Clip("ClosePopUpMask", hasScrim ? Tween::Fade(scrimName, 0, closeSeconds) : Tween()))
        .ApplyTo(object);
    // Comes after ApplyTo, when the clips are on the object.
    panel->OpenAnim = object.Get<Animator>();
}

Node Frame(std::vector<Node> children) {
    return Box().Fill().Children(std::move(children)).Then(PanelClips());
}

Node TitledPlate(Node title, Vec2 size, std::vector<Node> content) {
    // The content starts 100 below the top to clear the title. A title 140 high, set 56 above the
    // edge, reaches 84 into the plate. A size of 920 x 1040 leaves 824 x 892 for content.
    return Plate()
        .Named(windowName)
        .Size(size.x, size.y)
        .Blocking()
        .Children({
            Box().Fill(48, 100, 48, 48).Children(std::move(content)),
            std::move(title).Top(-56),
        });
}

}  // namespace

Node::Step PanelClips() {
    return AddPanelClips;
}

Node Scrim(float dim) {
    return Solid(Palette::night.WithAlpha(dim)).Named(scrimName).Fill().Blocking();
}

Node Backdrop(std::string_view address) {
    return Picture(address).With<CoverParent>();
}

Node PopUp(Node title, Vec2 size, std::vector<Node> content) {
    // The scrim comes first, so that the window lies over it.
    return Frame({Scrim(), TitledPlate(std::move(title), size, std::move(content))});
}

Node PopUp(Node title, Vec2 size, Field<Handle<Button>> closeButton, std::vector<Node> content) {
    return Frame({
        Scrim(),
        TitledPlate(std::move(title), size, std::move(content))
            .Children({CloseButton().TopRight(-20, -28).Bind(closeButton)}),
    });
}

Node Question(Node title, Vec2 size, Node text, Node leftAnswer, Node rightAnswer) {
    // Two answers take 768 and the plate's side margins 96, so the size should be at least 864
    // wide or the answers overlap. The text ends 150 above the bottom, which clears buttons 128
    // high.
    constexpr float answerWidth = 384;
    return PopUp(std::move(title), size,
                 {
                     std::move(text).Fill(20, 0, 20, 150),
                     std::move(leftAnswer).BottomLeft(0, 0).Width(answerWidth),
                     std::move(rightAnswer).BottomRight(0, 0).Width(answerWidth),
                 });
}

Node Page(Node title, Field<Handle<Button>> backButton, std::vector<Node> content) {
    // There is no scrim here, so the mask clips stay empty. Content starts at 280, just below a
    // title that ends at 136 + 140 = 276.
    return Frame({Box()
                      .Named(windowName)
                      .Fill()
                      .Children({
                          Box().Fill(40, 280, 40, 40).Children(std::move(content)),
                          std::move(title).Top(136),
                          IconButton("icons/back").TopLeft(32, 24).Bind(backButton),
                      })});
}

Node Overlay(std::vector<Node> content, float dim) {
    // The box draws nothing itself but bears the window's name, so the pop-up clips scale the
    // content and leave the scrim at full size.
    return Frame({Scrim(dim), Box().Named(windowName).Fill().Children(std::move(content))});
}

}  // namespace Ember::Theme
