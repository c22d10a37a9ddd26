#include "core/panels/ButtonDown.h"

#include "engine/render/Material.h"

namespace Ember::Game::UINS {

void ButtonDown::SetButton(Handle<Button> button, std::shared_ptr<Material> material) {
    btn = button;
    mat = std::move(material);
}

void ButtonDown::OnPointerDown(const Pointer&) {
    if (!interactable || !mat || !btn->IsUsable() || !btn->targetImage) return;
    Image& face = *btn->targetImage;
    mat->SetColor("_NomalColor", face.color);
    if (face.material != mat) unlit = std::exchange(face.material, mat);
}

void ButtonDown::Unlight() {
    // Whether or not the button is still interactable: it may have stopped being so under the finger.
    Image* face = btn ? btn->targetImage.Get() : nullptr;
    if (face && mat && face->material == mat) face->material = std::move(unlit);
}

}  // namespace Ember::Game::UINS
