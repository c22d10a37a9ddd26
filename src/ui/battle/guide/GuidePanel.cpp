/*
 * Plays a looping steering demonstration over the battle, and withholds the real pause button and
 * joystick knob for as long as it is up.
 */
#include "ui/battle/guide/GuidePanel.h"

#include "ui/battle/BattleUIManager.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node GuidePanel::Layout() {
    // The offsets start and end at 0, so the loop has no jump. The name passed must match the
    // `Named` knob, which carries the hand with it.
    const auto swing = [](const char* widget) {
        return Tween::MoveX(widget, {0, 110, 0, -110, 0}, 2).Eased(Ease::Linear);
    };
    return Box()
        .Fill()
        .Then(AutoClip(Tween::Fade("", {0, 1}, 0.3f)))
        .Children({
            Picture("ui/toast")
                .Size(900, 190)
                .Bottom(570)
                .Children({
                    Caption("Guide_Move", Style::heading.Sized(56)).Fill(36, 22, 36, 92),
                    Caption("Guide_MoveHint", Style::body.Sized(36)).Fill(36, 100, 36, 24),
                }),
            Picture("ui/joystick_base")
                .Bottom(220)
                .Then(AutoClip(swing("Finger").Loop()))
                .Children({
                    Picture("ui/joystick_knob").Named("Finger").Children({Picture("ui/hand").Pivot(0.3f, 0.88f)}),
                }),
        });
}

// One flag drives both ways, so a `Show(true)` needs a `Show(false)` to give the button and the
// knob back.
void GuidePanel::Show(bool shown) {
    SetActive(shown);
    BattleUIManager::instance->pauseBtn->interactable = !shown;
    // The overlay plays with a knob of its own.
    BattleUIManager::instance->joystick->knob->SetActive(!shown);
}

}  // namespace Ember::Game::UINS
