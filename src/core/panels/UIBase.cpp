/*
 * Opens and closes a panel with clips on two animation layers. `status` changes at once, but the
 * object stays active until the closing clip reaches `CloseEvent`; a close without a clip goes
 * there directly. The show type stored by `Open` decides which clip the next close plays.
 */
#include "core/panels/UIBase.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"

namespace Ember::Game::UINS {
namespace {

constexpr int windowLayer = 0;
constexpr int maskLayer = 1;

}  // namespace

void UIBase::Open(ShowType type, bool isLast) {
    // Already marked as hidden but still active: its closing clip has not reached `CloseEvent`
    // yet.
    const bool wasClosing = !IsShown() && Owner().ActiveSelf();
    if (OpenAnim) {
        OpenAnim->unscaledTime = true;
        // Left to run, a closing clip would hide the panel again.
        if (wasClosing) {
            OpenAnim->Play(Animator::none, maskLayer);
            OpenAnim->Play(Animator::none, windowLayer);
        }
    }
    if (isLast) Owner().SetAsLastSibling();
    status = PanelStatus::Show;
    // `None` is what keeps `PlayClips` from using an absent animator.
    showType = OpenAnim ? type : ShowType::None;
    AllowTouches(true);
    SetActive(true);
    PlayClips("Open");
}

void UIBase::CloseNoOverride() {
    if (showType == ShowType::None || !Owner().ActiveInHierarchy()) return CloseAtOnce();
    status = PanelStatus::Hide;
    AllowTouches(false);
    PlayClips("Close");
}

void UIBase::CloseAtOnce() {
    status = PanelStatus::Hide;
    // Qualified by the class so that a panel's override of `CloseEvent` does not run.
    UIBase::CloseEvent();
}

void UIBase::CloseEvent() {
    SetActive(false);
    AllowTouches(true);
}

void UIBase::PlayClips(std::string_view verb) {
    if (showType == ShowType::None) return;
    const std::string state = std::string(verb) + (showType == ShowType::Fade ? "Fade" : "PopUp");
    OpenAnim->Play(state, windowLayer);
    if (showType == ShowType::PopUpMask) OpenAnim->Play(state + "Mask", maskLayer);
}

void UIBase::AllowTouches(bool allowed) {
    Owner().GetOrAdd<CanvasGroup>().interactable = allowed;
}

}  // namespace Ember::Game::UINS
