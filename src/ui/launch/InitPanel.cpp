/*
 * Starts the splash with the age rating hidden and makes the caller wait two seconds for it.
 */
#include "ui/launch/InitPanel.h"

namespace Ember::Game::SaveNS {

void InitPanel::Awake() {
    Instance = this;
    quibLogoImg->SetActive(true);
    ageImg->SetActive(false);
}

Routine InitPanel::WaitComplate() {
    constexpr float splashSeconds = 2;
    PlayInitAnim();
    co_await WaitForSeconds(splashSeconds);
}

}  // namespace Ember::Game::SaveNS
