#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/AudioManifest.h"

namespace Ember {

/// Loops one tune and cross-fades to the next, which SDL_mixer's single music stream cannot do.
/// `Render` is called by the audio thread, everything else by the main thread.
class MusicPlayer {
public:
    /// The tune must be a 16-bit stereo WAV file at the mixer's rate; any other is a fault and gives silence.
    void CrossFadeTo(const Playlist& playlist);
    void FadeOut();
    void SetVolume(float value);

    /// Adds the next stretch of music to interleaved stereo `output`.
    void Render(std::span<float> output);

private:
    struct FreeSamples {
        void operator()(int16_t* samples) const;
    };

    struct Deck {
        std::unique_ptr<int16_t[], FreeSamples> samples;
        size_t length = 0;
        size_t position = 0;
        float volume = 1;
        float fade = 0;  ///< From 0 (unheard) to 1.
    };

    static Deck Load(const Playlist& playlist);
    void BringIn(Deck next);
    void Render(Deck& deck, float fadeStep, std::span<float> output) const;

    std::mutex mutex;
    Deck incoming;
    Deck outgoing;
    float volume = 1;
};

}  // namespace Ember
