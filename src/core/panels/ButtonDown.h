#pragma once

#include <memory>

#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// Lights a button's face while it is held.
class ButtonDown : public Component, public PressHandler {
public:
    bool interactable = true;

    /// Without a material it does nothing.
    void SetButton(Handle<Button> button, std::shared_ptr<Material> material);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Unlight(); }

protected:
    void OnDisable() override { Unlight(); }

private:
    void Unlight();

    Handle<Button> btn;
    std::shared_ptr<Material> mat;
    std::shared_ptr<Material> unlit;
};

}  // namespace Ember::Game::UINS
