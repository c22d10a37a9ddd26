#include "engine/FrameLoop.h"

#include "engine/audio/AudioManager.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneRuntime.h"

namespace Ember {

void RunFrame(float seconds) {
    SceneRuntime& scene = SceneRuntime::Instance();

    Clock::Advance(seconds);
    scene.Update();
    scene.LateUpdate();
    scene.EndFrame();
}

void ResetEngine() {
    SceneRuntime::Instance().Reset();
    AudioManager::Shutdown();
    Clock::Reset();
}

}  // namespace Ember
