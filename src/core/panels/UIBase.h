#pragma once

#include "engine/ui/Node.h"

namespace Ember {
class Animator;
}

namespace Ember::Game::UINS {

enum class PanelStatus { Show, Hide };
/// Which clips open and close a panel: "OpenPopUp" and "ClosePopUp"; those with "OpenPopUpMask" and "ClosePopUpMask"
/// on layer 1; or "OpenFade" and "CloseFade".
enum class ShowType { None, PopUp, PopUpMask, Fade };

/// A screen or a window. It is built with its scene, hidden, and wakes when it is first opened.
class UIBase : public View {
public:
    /// Without one, every show type counts as `None`.
    Handle<Animator> OpenAnim;
    /// Changes at once, ahead of the clip.
    PanelStatus status = PanelStatus::Hide;
    /// Of the last opening.
    ShowType showType = ShowType::None;

    PanelStatus Status() const { return status; }
    bool IsShown() const { return status == PanelStatus::Show; }

    /// `isLast` brings it in front of its siblings. A panel overrides this to choose its show type and fill itself.
    virtual void Open(ShowType type, bool isLast);
    template <std::derived_from<UIBase> T>
    T& Open(ShowType type, bool isLast) {
        Open(type, isLast);
        return dynamic_cast<T&>(*this);
    }
    /// Its controls ignore touches while the closing clip plays.
    virtual void Close() { CloseNoOverride(); }
    void CloseNoOverride();
    /// Without a clip or an override.
    void CloseAtOnce();

    /// The opening and closing clips end with these.
    virtual void OpenEvent() {}
    virtual void CloseEvent();
    /// For the texts that a panel's code writes.
    virtual void SetText() {}

private:
    void PlayClips(std::string_view verb);
    void AllowTouches(bool allowed);
};

}  // namespace Ember::Game::UINS
