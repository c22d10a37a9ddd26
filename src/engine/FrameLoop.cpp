#include "engine/FrameLoop.h"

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
    Clock::Reset();
}

}  // namespace Ember
