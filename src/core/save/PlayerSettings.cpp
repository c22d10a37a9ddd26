/*
 * Keeps the volumes and the performance choice in the save document and passes them on to the
 * engine. `Apply` pushes what is stored, while each setter writes its field and pushes at once.
 * The document must be loaded before any of this is called.
 */
#include "core/save/PlayerSettings.h"

#include "core/save/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Application.h"

namespace Ember::Game::SaveNS::PlayerSettings {
namespace {

constexpr float percent = 100;

void ApplyFrameRate() {
    Application::SetTargetFrameRate(PlayerData().highPerformace ? 60 : 30);
}

}  // namespace

void Apply() {
    ApplyFrameRate();
    AudioManager::SetPlaylistMasterVolume(MusicVolume());
    AudioManager::SetMasterVolume(SoundVolume());
}

float MusicVolume() {
    return static_cast<float>(PlayerData().musicVolume) / percent;
}

void SetMusicVolume(float volume) {
    // The cast drops the fraction: 0.559 is stored as 55, though the engine gets the exact value
    // until the next `Apply`.
    PlayerData().musicVolume = static_cast<int>(volume * percent);
    AudioManager::SetPlaylistMasterVolume(volume);
}

float SoundVolume() {
    return static_cast<float>(PlayerData().soundVolume) / percent;
}

void SetSoundVolume(float volume) {
    PlayerData().soundVolume = static_cast<int>(volume * percent);
    AudioManager::SetMasterVolume(volume);
}

void SetHighPerformance(bool on) {
    PlayerData().highPerformace = PlayerData().showDamage = on;
    ApplyFrameRate();
}

}  // namespace Ember::Game::SaveNS::PlayerSettings
