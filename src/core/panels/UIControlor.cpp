/*
 * Collects the panels among an object's direct children once, then finds them by class to open or
 * close them. Other panels stay unknown to it unless they are added to `UilList`, whose order
 * settles which of two panels of one class is found.
 */
#include "core/panels/UIControlor.h"

#include "engine/render/Material.h"

namespace Ember::Game::UINS {

void PanelRegistry::Awake() {
    ButtonLightMat = Material::Create(Shaders::light);
    for (const SceneObject* child : Owner().Children()) {
        if (auto* panel = child->Get<UIBase>()) UilList.emplace_back(panel);
    }
}

UIBase* PanelRegistry::Find(const std::type_info& type) {
    // The cache holds positions in `UilList`, so reordering or erasing entries there would make it
    // return the wrong panel. A failed search is not remembered and is repeated.
    if (const auto known = cache.find(type); known != cache.end()) return UilList[known->second].Get();
    for (size_t i = 0; i < UilList.size(); ++i) {
        UIBase* panel = UilList[i].Get();
        if (!panel || typeid(*panel) != type) continue;
        cache.emplace(type, i);
        return panel;
    }
    return nullptr;
}

void PanelRegistry::CloseUIArray(const std::vector<Handle<UIBase>>& panels) {
    for (const Handle<UIBase>& panel : panels) {
        if (panel && panel->IsShown()) panel->Close();
    }
}

UIBase* PanelRegistry::CloseAllBut(const std::type_info& spared, bool animated) {
    UIBase* kept = nullptr;
    for (const Handle<UIBase>& handle : UilList) {
        UIBase& panel = *handle;
        if (typeid(panel) == spared) {
            kept = &panel;
        } else if (panel.IsShown()) {
            animated ? panel.CloseNoOverride() : panel.CloseAtOnce();
        }
    }
    return kept;
}

}  // namespace Ember::Game::UINS
