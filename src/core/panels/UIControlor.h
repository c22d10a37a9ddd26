#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/panels/UIBase.h"

namespace Ember {
class Material;
}

namespace Ember::Game::UINS {

/// Finds, opens and closes by class the panels that are its object's children when it wakes.
class PanelRegistry : public Component {
public:
    std::vector<Handle<UIBase>> UilList;
    /// What a pressed button is drawn with.
    std::shared_ptr<Material> ButtonLightMat;
    /// True in the hall alone.
    bool IsStartScene = true;

    /// The first panel of exactly that class, or null.
    template <std::derived_from<UIBase> T>
    T* GetUI() {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <std::derived_from<UIBase> T>
    PanelStatus GetUIIsShow() {
        const UIBase* panel = Find(typeid(T));
        return panel ? panel->Status() : PanelStatus::Hide;
    }
    /// Null when there is no such panel.
    template <std::derived_from<UIBase> T>
    T* OpenUI() {
        UIBase* panel = Find(typeid(T));
        if (panel) panel->Open(ShowType::None, false);
        return static_cast<T*>(panel);
    }
    const std::vector<Handle<UIBase>>& GetAllUI() const { return UilList; }

    void CloseAllUI() { CloseUIArray(UilList); }
    /// Passes by the panels' own `Close`. Returns the last panel that it spared, or null.
    template <std::derived_from<UIBase> T>
    UIBase* CloseAllUIExcept(bool haveCloseAnm) {
        return CloseAllBut(typeid(T), haveCloseAnm);
    }
    /// Closes those of them that are shown.
    static void CloseUIArray(const std::vector<Handle<UIBase>>& panels);

protected:
    void Awake() override;

private:
    UIBase* Find(const std::type_info& type);
    UIBase* CloseAllBut(const std::type_info& spared, bool animated);

    std::unordered_map<std::type_index, size_t> cache;
};

/// The panel controller of one kind of scene.
template <class Controller>
class UIControlorBase : public PanelRegistry {
public:
    static inline Handle<Controller> Instance;

protected:
    void Awake() override {
        Instance = static_cast<Controller&>(*this);
        PanelRegistry::Awake();
    }
};

/// The hall's.
class UIControlor : public UIControlorBase<UIControlor> {};

/// That of the root which outlives every scene.
class NotDestroyUIControlor : public UIControlorBase<NotDestroyUIControlor> {
public:
    NotDestroyUIControlor() { IsStartScene = false; }
};

/// A panel as a controller's child: laid out, and hidden until it is opened.
template <std::derived_from<UIBase> T>
Node Panel() {
    return Make<T>().Hidden();
}

}  // namespace Ember::Game::UINS
