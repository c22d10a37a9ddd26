#include "app/Game.h"

#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "engine/FrameLoop.h"
#include "engine/ecs/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/publishing/PublishingService.h"

namespace Ember {

void StartGame(const GameOptions& options) {
    Publishing::Service();  // First of all, since it refuses a second copy of the game.
    Random::Global() = Random::CreateFromIndex(options.seed);
    AudioManager::Initialize(Paths::Assets() / "audio", options.audio);
    RegisterTemplateComponents();
    InstallSystems(World::CreateDefault());
}

void StopGame() {
    Application::SetPaused(true);
    ResetEngine();
}

}  // namespace Ember
