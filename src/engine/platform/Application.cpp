/*
 * Keeps what the program has been asked for in one file-local `state`: frame rate, quitting,
 * screen sleep and the two reasons to pause. Most setters only record a value, which the main loop
 * reads on its next pass. The pause setters go through `SetPauseReason`, which also tells the
 * scene.
 */
#include "engine/platform/Application.h"

#include <utility>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Require.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneRuntime.h"

namespace Ember::Application {
namespace {

struct State {
    int targetFrameRate = 60;
    bool quitting = false;
    bool screenMaySleep = true;
    bool paused = false;
    bool covered = false;
} state;

bool HasPlayer() {
    return Window::Current() && !Window::Current()->IsHidden();
}

// Compares `IsPaused()` before and after the change, so the scene hears about the combined state
// and not about each reason. If an advert covers the game and the window is then minimized, the
// second call notifies nobody, and the game resumes when both reasons are gone.
void SetPauseReason(bool& reason, bool holds) {
    const bool wasPaused = IsPaused();
    reason = holds;
    if (IsPaused() != wasPaused) SceneRuntime::Instance().NotifyPause(!wasPaused);
}

}  // namespace

std::string Version() {
    return EMBERFIELD_VERSION;
}

void SetTargetFrameRate(int framesPerSecond) {
    Require(framesPerSecond > 0, "the frame rate is positive");
    state.targetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void Quit() {
    state.quitting = true;
}

bool IsQuitting() {
    return state.quitting;
}

void SetScreenMaySleep(bool maySleep) {
    state.screenMaySleep = maySleep;
    // The wish is kept even without a visible window, but SDL is told only when there is one.
    if (HasPlayer()) (maySleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

bool ScreenMaySleep() {
    return state.screenMaySleep;
}

void OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    if (HasPlayer() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void SetPaused(bool paused) {
    SetPauseReason(state.paused, paused);
}

void SetCovered(bool covered) {
    SetPauseReason(state.covered, covered);
}

bool IsInBackground() {
    return state.paused;
}

bool IsPaused() {
    return state.paused || state.covered;
}

void Reset() {
    state = {};
}

}  // namespace Ember::Application
