#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace Ember {

/// A widget that the player operates.
class Control : public Component {
public:
    /// False ignores touches, which still stop here. It does not change the look.
    bool interactable = true;

    /// Running, `interactable`, and in no group that forbids it.
    bool IsUsable() const;
};

/// Raises `onClick`. It gives way under the finger and springs back; that is only drawn, so it never fights an
/// animation of the widget's scale.
class Button : public Control, public PressHandler, public ClickHandler {
public:
    Signal<> onClick;
    /// The face of the button; may be empty.
    Handle<Image> targetImage;
    /// A button that covers its canvas never does.
    bool squashes = true;

    bool IsPressed() const { return pressed; }
    /// The factor by which it is drawn about its centre just now.
    float SquashScale() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnClick(const Pointer& pointer) override;

protected:
    void OnDisable() override;

private:
    bool pressed = false;
    std::optional<double> changedAt;
};

}  // namespace Ember
