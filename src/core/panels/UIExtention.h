#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

enum class ButtonSound { Nono, CancalClose, ComfirmBig, HallDown, Complent, ComfirmSmall };

namespace UIExtention {

/// Each click plays the sound and then runs `action`, if there is one. `isLight` lights the button while it is held.
void AddListenler(Handle<Button> button, std::function<void()> action, ButtonSound buttonType = ButtonSound::ComfirmBig,
                  bool isLight = true);
void SetLightInteractable(Handle<Button> button, bool interactable);
void SetSprite(Handle<Button> button, const Sprite* sprite);

/// Null for an object that is no widget.
RectTransform* TryGetRectTransform(const SceneObject& object);
/// Returns `isActive`.
bool SetMyActive(SceneObject& object, bool isActive);
/// Lays out the widget and all below it now, instead of at the end of the frame.
void ContentSize(SceneObject& widget);

/// The number with at most two decimals, cut off, except that from .91 on it goes to the next whole number.
std::string KeepDecimel(float value, int keepNumber = 2);

}  // namespace UIExtention
}  // namespace Ember::Game::UINS
