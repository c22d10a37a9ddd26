/*
 * Starts and stops a whole game, possibly several times in one process. Starting goes from checks
 * that may refuse, through clearing the static state of an earlier start, to the services, the
 * world and its systems, and only then asks for a scene. Scene builders are registered by key.
 */
#include "app/Game.h"

#include <stdexcept>

#include "app/BattleScene.h"
#include "app/FrameOrder.h"
#include "app/HallScene.h"
#include "app/StartScene.h"
#include "app/TemplateComponents.h"
#include "core/common/SceneKeys.h"
#include "core/save/SaveManager.h"
#include "engine/FrameLoop.h"
#include "engine/ecs/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/publishing/PublishingService.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Fonts.h"
#include "localization/Strings.h"
#include "progression/TemporaryValue.h"
#include "ui/battle/guide/GameGuideManager.h"

namespace Ember {
namespace {

/// Tests start the game many times in one process.
void ForgetEarlierStart() {
    Game::SaveNS::SaveManager::Instance().SetPlayerData(std::nullopt);
    Game::UINS::TemporaryValue::Reset();
    Game::UINS::GameGuideManager::Instance() = {};
    Strings::ClearStatic();
}

// Has to run before `Scenes::LoadAsync` asks for the start scene. The hall and battle keys are
// also the defaults of the two scene names in `GameLaunch`.
void RegisterScenes() {
    Scenes::Register(std::string(SceneKeys::start), BuildStartScene);
    Scenes::Register(std::string(SceneKeys::hall), BuildHallScene);
    Scenes::Register(std::string(SceneKeys::battle), BuildBattleScene);
}

}  // namespace

void StartGame(const GameOptions& options) {
    Publishing::Service();  // First of all, since it refuses a second copy of the game.
    // `main` has tested the fonts already, but a caller that starts the game directly has not.
    if (!Fonts::Problem().empty()) throw std::runtime_error(std::string(Fonts::Problem()));
    ForgetEarlierStart();
    Random::Global() = Random::CreateFromIndex(options.seed);
    AudioManager::Initialize(Paths::Assets() / "audio", options.audio);
    RegisterTemplateComponents();
    InstallSystems(World::CreateDefault());
    RegisterScenes();
    Scenes::LoadAsync(SceneKeys::start);
}

void StopGame() {
    Application::SetPaused(true);
    ResetEngine();
}

}  // namespace Ember
