#pragma once

/// The settings of the save that the engine has to be told of. Each takes effect at once; the caller saves.
namespace Ember::Game::SaveNS::PlayerSettings {

/// Puts the stored settings into effect.
void Apply();

// Volumes run from 0 to 1, and are stored in whole per cent.

float MusicVolume();
void SetMusicVolume(float volume);
float SoundVolume();
void SetSoundVolume(float volume);

/// 60 frames a second with damage numbers, or 30 without.
void SetHighPerformance(bool on);

}  // namespace Ember::Game::SaveNS::PlayerSettings
