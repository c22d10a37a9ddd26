/*
 * Loops one tune while another fades away beneath it. The calling thread loads a tune before it
 * takes the lock, so the audio thread waits only while decks change places. Rendering then adds
 * both decks to the output, with one fade rising and the other falling.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace Ember {
namespace {

constexpr float crossFadeSeconds = 0.6f;
constexpr float fadePerSample = 1 / (crossFadeSeconds * Mixer::sampleRate * Mixer::channels);
constexpr float fullScale = 32768;

}  // namespace

void MusicPlayer::FreeSamples::operator()(int16_t* samples) const {
    SDL_FreeWAV(reinterpret_cast<Uint8*>(samples));
}

/// The samples stay as the file has them: converting a whole tune would stall the frame in which a boss appears.
MusicPlayer::Deck MusicPlayer::Load(const Playlist& playlist) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(playlist.tune.c_str(), &format, &bytes, &byteCount)) {
        Log::Fault("Cannot load the tune {}: {}", playlist.tune.string(), SDL_GetError());
        return {};
    }
    // Counts 16-bit samples over both channels: 8 bytes are 4 samples, or 2 stereo pairs.
    Deck deck{.length = byteCount / sizeof(int16_t), .volume = playlist.volume};
    // The deck owns the buffer before the format is checked, so the early return below frees it.
    deck.samples.reset(reinterpret_cast<int16_t*>(bytes));
    if (format.format != AUDIO_S16SYS || format.channels != Mixer::channels || format.freq != Mixer::sampleRate) {
        Log::Fault("The tune {} is not 16-bit stereo at {} Hz", playlist.tune.string(), Mixer::sampleRate);
        return {};
    }
    return deck;
}

void MusicPlayer::CrossFadeTo(const Playlist& playlist) {
    BringIn(Load(playlist));
}

void MusicPlayer::FadeOut() {
    BringIn({});
}

// With one tune at full fade and the other at 0, they swap and the current tune starts to fall. At
// 0.3 incoming against 0.7 outgoing they stay put, and the incoming one is dropped.
void MusicPlayer::BringIn(Deck next) {
    const std::scoped_lock lock(mutex);
    // In the middle of a fade three tunes are in play, and the faintest gives way.
    if (incoming.fade >= outgoing.fade) std::swap(incoming, outgoing);
    // The displaced deck leaves in `next`, which outlives the lock, so its samples are freed
    // without holding up the audio thread.
    std::swap(incoming, next);
}

void MusicPlayer::SetVolume(float value) {
    const std::scoped_lock lock(mutex);
    volume = value;
}

void MusicPlayer::Render(std::span<float> output) {
    const std::scoped_lock lock(mutex);
    Render(incoming, fadePerSample, output);
    Render(outgoing, -fadePerSample, output);
}

void MusicPlayer::Render(Deck& deck, float fadeStep, std::span<float> output) const {
    // An empty deck, from a fade-out or a failed load, has no sample to read, and its fade stays
    // at 0.
    if (deck.length == 0) return;
    const float gain = deck.volume * volume / fullScale;
    for (float& sample : output) {
        deck.fade = std::clamp(deck.fade + fadeStep, 0.f, 1.f);
        sample += deck.samples[deck.position] * deck.fade * gain;
        if (++deck.position == deck.length) deck.position = 0;
    }
}

}  // namespace Ember
