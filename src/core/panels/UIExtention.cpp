/*
 * Gives buttons their click handling, sound and pressed look, and holds small helpers for widgets
 * and for writing numbers. `AddListenler` ties the parts together: it finds the material through a
 * panel registry, hands it to a `ButtonDown` on the button's object, and connects a handler that
 * plays the sound before the action.
 */
#include "core/panels/UIExtention.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "core/panels/ButtonDown.h"
#include "core/panels/UIControlor.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Layout.h"

namespace Ember::Game::UINS::UIExtention {
namespace {

std::string_view SoundGroupOf(ButtonSound buttonType) {
    switch (buttonType) {
        // An empty group means silence; the click handler tests for it.
        case ButtonSound::Nono: return {};
        case ButtonSound::CancalClose: return "Button-CancelClose";
        case ButtonSound::ComfirmBig:
        case ButtonSound::HallDown: return "Button-ComfirmBig";
        case ButtonSound::Complent: return "ButtonComplent";
        case ButtonSound::ComfirmSmall: return "Button-ComfirmSmall";
    }
    throw std::out_of_range("buttonType");
}

std::shared_ptr<Material> PressedMaterial(const Button& button) {
    // The controller that outlives the scenes comes first, and the registry above the button
    // serves when there is none. With neither, the material is null and the button does not light.
    const PanelRegistry* controller = NotDestroyUIControlor::Instance.Get();
    if (!controller) controller = button.Owner().GetInParents<PanelRegistry>();
    return controller ? controller->ButtonLightMat : nullptr;
}

}  // namespace

void AddListenler(Handle<Button> button, std::function<void()> action, ButtonSound buttonType, bool isLight) {
    // An existing `ButtonDown` is reused, so a second call for the same button replaces its
    // material and adds no second component.
    if (isLight) button->Owner().GetOrAdd<ButtonDown>().SetButton(button, PressedMaterial(*button));
    button->onClick.Connect(*button, [action = std::move(action), buttonType] {
        if (const std::string_view group = SoundGroupOf(buttonType); !group.empty()) AudioManager::PlaySound(group);
        if (action) action();
    });
}

void SetLightInteractable(Handle<Button> button, bool interactable) {
    if (auto* light = button->Owner().Get<ButtonDown>()) light->interactable = interactable;
}

void SetSprite(Handle<Button> button, const Sprite* sprite) {
    button->targetImage->sprite = sprite;
}

RectTransform* TryGetRectTransform(const SceneObject& object) {
    return object.Get<RectTransform>();
}

bool SetMyActive(SceneObject& object, bool isActive) {
    if (object.ActiveSelf() != isActive) object.SetActive(isActive);
    return isActive;
}

void ContentSize(SceneObject& widget) {
    LayoutDriver::ApplyBelow(widget);
}

std::string KeepDecimel(float value, int /*keepNumber*/) {
    char buffer[64];  // Room for the largest and the smallest float written out in full.
    // Without a precision, `to_chars` writes the shortest digits that read back as the same float:
    // 0.1f gives "0.1", and 3.0f gives "3" with no point, which is returned as it is.
    const std::string_view text(
        buffer, std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed).ptr);
    const size_t point = text.find('.');
    if (point == text.npos) return std::string(text);

    const std::string_view decimals = text.substr(point + 1, 2);
    // Two digits compare as text just as they do as numbers. 1.91 has "91" and becomes "2", while
    // 1.909 has "90" and stays "1.90".
    if (decimals.size() == 2 && decimals > "90") return fmt::format("{}", std::lround(value));
    // 2.004 becomes "2", not "2.00". A single zero as in 2.05 is kept.
    if (decimals == "00") return fmt::format("{}", static_cast<long>(value));
    // A lone decimal is not padded: 1.5 stays "1.5", and 1.239 is cut to "1.23".
    return std::string(text.substr(0, point + 1 + decimals.size()));
}

}  // namespace Ember::Game::UINS::UIExtention
