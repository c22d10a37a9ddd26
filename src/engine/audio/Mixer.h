#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioManifest.h"
#include "engine/audio/MusicPlayer.h"

struct Mix_Chunk;

namespace Ember {

/// The open sound device and what sounds on it. Internal to AudioManager; one at a time.
class Mixer {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;  ///< The output is interleaved float stereo.

    struct Request {
        size_t group = 0;  ///< Index into the groups given to the constructor.
        float volume = 1;
        std::optional<float> pitch;
        bool loop = false;
        bool owned = false;  ///< Played by an AudioSource: outside the master volume and the group's limits.
    };

    /// Opens the default device and decodes the groups' clips. Throws std::runtime_error when there is no device.
    explicit Mixer(const std::vector<SoundGroup>& soundGroups);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Returns VoiceId::None when the sound is not heard.
    VoiceId Play(const Request& request);
    void SetVolume(VoiceId id, float volume);
    void Stop(VoiceId id);
    void SetMasterVolume(float volume);

    MusicPlayer& Music() { return music; }

private:
    static constexpr int voiceCount = 40;
    using Clock = std::chrono::steady_clock;

    struct FreeClip {
        void operator()(Mix_Chunk* clip) const;
    };
    using Clip = std::unique_ptr<Mix_Chunk, FreeClip>;

    struct Group {
        SoundGroup settings;
        std::vector<Clip> clips;
        Clock::time_point quietUntil;
    };

    /// Voice i plays on mixer channel i.
    struct Voice {
        VoiceId id = VoiceId::None;  ///< Ids rise, so the lowest is the oldest.
        Request request;
        std::vector<float> pitchedSamples;
        Clip pitchedClip;  ///< A view of `pitchedSamples`.
    };

    std::optional<int> ChooseChannel(const Request& request) const;
    std::optional<int> ChannelOf(VoiceId id) const;
    void ApplyVolume(int channel);

    std::vector<Group> groups;
    std::array<Voice, voiceCount> voices;
    MusicPlayer music;
    uint64_t voicesStarted = 0;
    float masterVolume = 1;
    float limiterGain = 1;    ///< Belongs to the audio thread.
    std::minstd_rand random;  ///< Not the game's generator: a run is the same with and without a device.
};

}  // namespace Ember
