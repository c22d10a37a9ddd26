/*
 * Ties pausing and muting to the showing and hiding of objects: each OnEnable is undone by its
 * OnDisable. The helpers do nothing when the world or the display is already gone, as can happen
 * during teardown.
 */
#include "ui/battle/PauseComponents.h"

#include "battle/run/GameplaySystem.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "ui/battle/BattleUIManager.h"

namespace Ember::Game::UINS {
namespace {

/// Null once the world has been torn down.
GameplaySystem* Gameplay() {
    const World* world = World::Default();
    return world ? world->FindSystem<GameplaySystem>() : nullptr;
}

// A count rather than a switch: with two such objects shown it stands at 2, and hiding one leaves
// 1.
void ChangeAudioPause(int change) {
    if (BattleUIManager* display = BattleUIManager::instance.Get())
        display->SetAudioSource(display->AudioPause() + change);
}

}  // namespace

void GamePause::OnEnable() {
    if (GameplaySystem* gameplay = Gameplay()) gameplay->PauseGame();
}

void GamePause::OnDisable() {
    if (GameplaySystem* gameplay = Gameplay()) gameplay->ResumeGame();
}

void AudioSourcePause::OnEnable() {
    ChangeAudioPause(+1);
}

void AudioSourcePause::OnDisable() {
    ChangeAudioPause(-1);
}

void AudioSourceInit::Awake() {
    auto* source = Owner().Get<AudioSource>();
    if (!source) return;
    // The saved volume is a percentage, so 80 becomes 0.8.
    source->SetVolume(static_cast<float>(SaveNS::PlayerData().soundVolume) / 100);
    if (BattleUIManager::instance) BattleUIManager::instance->audioList.emplace_back(source);
}

}  // namespace Ember::Game::UINS
