/*
 * Keeps one login component across scenes and lets a routine wait until LoginStatus is 1.
 */
#include "ui/launch/StartSceneComponents.h"

#include "engine/platform/Preferences.h"

namespace Ember {

void KestrowLoginPanel::Awake() {
    if (Instance) return Owner().Destroy();
    Instance = this;
    Owner().DontDestroyOnLoad();
}

Routine KestrowLoginPanel::WaitLogin() {
    return WaitUntil([] { return Preferences::GetInt("LoginStatus") == 1; });
}

}  // namespace Ember
