#include "engine/FrameLoop.h"

#include "engine/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace Ember {

void RunFrame(float seconds) {
    SceneRuntime& scene = SceneRuntime::Instance();

    Clock::Advance(seconds);
    Input::BeginFrame();
    PointerRouter::Dispatch();
    scene.Update();
    scene.LateUpdate();
    scene.EndFrame();
    LayoutDriver::ApplyAll();
}

void ResetEngine() {
    SceneRuntime::Instance().Reset();
    AudioManager::Shutdown();
    PointerRouter::Reset();
    Input::Reset();
    Clock::Reset();
}

}  // namespace Ember
