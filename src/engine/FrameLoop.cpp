/*
 * Drives one frame of the engine in a fixed order and resets it as a whole. Time, input and assets
 * are brought up to date first, then the three phases of the default world alternate with the
 * updates of the scene objects. Without a default world its phases are skipped and the rest runs
 * as usual.
 */
#include "engine/FrameLoop.h"

#include "engine/animation/Tween.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioManager.h"
#include "engine/ecs/System.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/publishing/PublishingService.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace Ember {
namespace {

template <class Phase>
void UpdateWorld() {
    if (World* world = World::Default()) world->Update<Phase>();
}

}  // namespace

void RunFrame(float seconds) {
    SceneRuntime& scene = SceneRuntime::Instance();

    Clock::Advance(seconds);
    Fonts::BeginFrame();
    Input::BeginFrame();
    PointerRouter::Dispatch();
    Assets::Update();
    UpdateWorld<InitializationSystemGroup>();
    scene.Update();
    UpdateWorld<SimulationSystemGroup>();
    Tweens::Update();
    scene.LateUpdate();
    UpdateWorld<PresentationSystemGroup>();
    scene.EndFrame();
    Publishing::EndFrame();
    // Layout comes last so that it takes in what the earlier steps of the frame have changed.
    LayoutDriver::ApplyAll();
}

void ResetEngine() {
    // Scene objects go first, while the world and the services they may use still exist.
    SceneRuntime::Instance().Reset();
    World::DestroyDefault();
    Assets::Reset();
    ObjectTemplate::ForgetAll();
    AudioManager::Shutdown();
    PointerRouter::Reset();
    Input::Reset();
    Application::Reset();
    Tweens::Reset();
    Fonts::SetRegion(Fonts::Region::SimplifiedChinese);
    Publishing::SetService(nullptr);
    Preferences::Reset();
    Calendar::Reset();
    Clock::Reset();
}

}  // namespace Ember
