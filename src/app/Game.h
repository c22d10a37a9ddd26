#pragma once

#include <cstdint>

#include "engine/audio/AudioManager.h"

namespace Ember {

struct GameOptions {
    uint32_t seed = 1;
    AudioOutput audio = AudioOutput::Device;
};

/// Sets up the services and the world and asks for the start scene; `RunFrame` does the rest.
/// Choose the player's folder first. Throws, with a sentence for the player, if the game cannot run.
void StartGame(const GameOptions& options);

/// Saves, waits for the files to be written, and tears everything down.
void StopGame();

}  // namespace Ember
