/*
 * Plays sounds on a fixed set of SDL_mixer channels, with music rendered through a hook. Play
 * picks a channel, halts it, notes the request in the entry of `voices` with the same index and
 * starts a clip, resampled if its pitch is not 1. SetVolume and Stop find the channel again by the
 * voice's id. RenderMusic and Limit run on the audio thread, so the members they use must outlive
 * the open device.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"

namespace Ember {
namespace {

constexpr int bufferFrames = 1024;
constexpr int loopForever = -1;
constexpr float minPitch = 0.25f;
constexpr float maxPitch = 4;
constexpr float limiterCeiling = 0.97f;
// Added once per frame, so the gain climbs from 0 to 1 in a quarter of a second at any sample
// rate.
constexpr float limiterRecoveryPerFrame = 1 / (0.25f * Mixer::sampleRate);

int ToMixerVolume(float volume) {
    // At 0.5 this gives 64 of SDL_mixer's 128. The clamp matters below 0 too, where Mix_Volume
    // would only report the volume and not set it.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

Mix_Chunk* LoadClip(const std::filesystem::path& path) {
    // Converts the clip to the format of the open device, so the device must be opened first.
    // Resample relies on this when it reads the data as floats.
    Mix_Chunk* clip = Mix_LoadWAV(path.c_str());
    if (!clip) Log::Fault("Cannot load the sound {}: {}", path.string(), Mix_GetError());
    return clip;
}

/// SDL_mixer has no pitch control, so a pitched play gets its own copy of the clip, read `pitch` times as fast.
void Resample(const Mix_Chunk& clip, float pitch, std::vector<float>& output) {
    const std::span input(reinterpret_cast<const float*>(clip.abuf), clip.alen / sizeof(float));
    const size_t inputFrames = input.size() / Mixer::channels;
    // 1000 frames at pitch 2 become 500, and at pitch 0.5 they become 2000.
    const auto frames = static_cast<size_t>(static_cast<double>(inputFrames) / pitch);
    output.resize(frames * Mixer::channels);
    for (size_t frame = 0; frame < frames; ++frame) {
        const double position = static_cast<double>(frame) * pitch;
        const auto before = static_cast<size_t>(position);
        // The last frame has no successor and is blended with itself: at pitch 0.5, output frame
        // 1999 of such a clip falls at 999.5, and both neighbours are frame 999.
        const size_t after = std::min(before + 1, inputFrames - 1);
        const auto fraction = static_cast<float>(position - static_cast<double>(before));
        for (size_t side = 0; side < Mixer::channels; ++side) {
            const float from = input[before * Mixer::channels + side];
            const float to = input[after * Mixer::channels + side];
            output[frame * Mixer::channels + side] = from + (to - from) * fraction;
        }
    }
}

void RenderMusic(void* player, Uint8* stream, int bytes) {
    static_cast<MusicPlayer*>(player)->Render(
        {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA prints a page of its own complaints before SDL reports the failure.
void QuietenAlsa() {
    using Handler = decltype(&IgnoreAlsaMessage);
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) return;
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaMessage);
}

/// Turns the whole mix down for a moment when a crowd of sounds would clip.
void Limit(int /*channel*/, void* stream, int bytes, void* limiterGain) {
    const std::span samples(static_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
    float& gain = *static_cast<float*>(limiterGain);
    for (size_t i = 0; i + 1 < samples.size(); i += Mixer::channels) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        // The gain drops at once but recovers in small steps, and never passes 1. A peak of 1.94
        // allows at most 0.5, which brings it down to 0.97. Both sides share the gain, so the
        // stereo balance holds.
        gain = std::min(gain + limiterRecoveryPerFrame, limiterCeiling / std::max(peak, limiterCeiling));
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

}  // namespace

void Mixer::FreeClip::operator()(Mix_Chunk* clip) const {
    Mix_FreeChunk(clip);
}

Mixer::Mixer(const std::vector<SoundGroup>& soundGroups) {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, channels, bufferFrames, nullptr, 0) != 0) {
        // The message is copied before the clean-up can replace it. The destructor does not run
        // when a constructor throws, so the subsystem is closed here.
        const std::runtime_error error(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    Mix_AllocateChannels(voiceCount);
    Mix_HookMusic(RenderMusic, &music);
    Mix_RegisterEffect(MIX_CHANNEL_POST, Limit, nullptr, &limiterGain);

    for (const SoundGroup& settings : soundGroups) {
        // Added even if none of its clips can be loaded, so that the indices AudioManager hands
        // out still match.
        Group& group = groups.emplace_back();
        group.settings = settings;
        for (const auto& path : settings.clips) {
            if (Clip clip{LoadClip(path)}) group.clips.push_back(std::move(clip));
        }
    }
}

Mixer::~Mixer() {
    // Unhooked first, so that the audio thread no longer uses `music`. The clips are then freed
    // while SDL_mixer is still open.
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    groups.clear();
    voices = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId Mixer::Play(const Request& request) {
    Group& group = groups[request.group];
    // Also keeps the choice of a clip below from dividing by zero.
    if (group.clips.empty()) return VoiceId::None;
    if (!request.owned) {
        const auto now = Clock::now();
        if (now < group.quietUntil) return VoiceId::None;
        // A play refused by the gap does not extend it. With a gap of 0.1, plays at 0 and 0.12
        // seconds pass and one at 0.05 does not.
        group.quietUntil = now + std::chrono::round<Clock::duration>(std::chrono::duration<float>(group.settings.gap));
    }
    const auto channel = ChooseChannel(request);
    if (!channel) return VoiceId::None;

    // Halted first: until then the audio thread may be reading the voice's samples.
    Mix_HaltChannel(*channel);
    Voice& voice = voices[*channel];
    // Ids rise with each play, which lets ChooseChannel tell the older voice. Overwriting the
    // entry also makes the previous voice's id unknown.
    voice.id = VoiceId{++voicesStarted};
    voice.request = request;

    Mix_Chunk* clip = group.clips[random() % group.clips.size()].get();
    const float variation = group.settings.pitchVariation * std::uniform_real_distribution<float>(-1, 1)(random);
    // Without a requested pitch, a variation of 0.1 gives 0.9 to 1.1. The lower bound also keeps
    // Resample from dividing by zero.
    const float pitch = std::clamp(request.pitch.value_or(1 + variation), minPitch, maxPitch);
    if (pitch != 1) {
        Resample(*clip, pitch, voice.pitchedSamples);
        const auto bytes = static_cast<Uint32>(voice.pitchedSamples.size() * sizeof(float));
        // SDL_mixer does not copy these samples, so `pitchedSamples` must stay untouched while the
        // clip plays.
        voice.pitchedClip.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(voice.pitchedSamples.data()), bytes));
        clip = voice.pitchedClip.get();
    }
    // Set before the start, or the clip could begin at the volume of the channel's previous sound.
    ApplyVolume(*channel);
    Mix_PlayChannel(*channel, clip, request.loop ? loopForever : 0);
    return voice.id;
}

/// The group's oldest voice when the group is at its limit, else an idle channel, else the oldest sound of all.
std::optional<int> Mixer::ChooseChannel(const Request& request) const {
    std::optional<int> idle, oldest, oldestOfGroup;
    int soundingOfGroup = 0;
    const auto keepOlder = [&](std::optional<int>& kept, int channel) {
        if (!kept || voices[channel].id < voices[*kept].id) kept = channel;
    };
    for (int channel = 0; channel < voiceCount; ++channel) {
        const Request& sounding = voices[channel].request;
        // An entry outlives its sound, so only SDL_mixer can say whether the channel is busy.
        if (!Mix_Playing(channel)) {
            idle = idle.value_or(channel);
        } else if (!sounding.owned) {
            keepOlder(oldest, channel);
            if (sounding.group == request.group) {
                keepOlder(oldestOfGroup, channel);
                ++soundingOfGroup;
            }
        }
    }
    // With a limit of 1 and one voice sounding, that voice is cut off even if other channels are
    // idle.
    if (!request.owned && soundingOfGroup >= groups[request.group].settings.voices) return oldestOfGroup;
    // Empty when every channel holds an owned voice, and Play then gives up.
    return idle ? idle : oldest;
}

std::optional<int> Mixer::ChannelOf(VoiceId id) const {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    if (id == VoiceId::None || voice == voices.end()) return std::nullopt;
    return static_cast<int>(voice - voices.begin());
}

void Mixer::ApplyVolume(int channel) {
    const Request& request = voices[channel].request;
    const float master = request.owned ? 1 : masterVolume;
    // A request at 0.5 in a group at 0.8 under a master volume of 0.5 gives 0.2, or 26 of 128.
    Mix_Volume(channel, ToMixerVolume(request.volume * groups[request.group].settings.volume * master));
}

void Mixer::SetVolume(VoiceId id, float volume) {
    if (const auto channel = ChannelOf(id)) {
        // Stored as well as applied, so that a later change of the master volume starts from the
        // new value.
        voices[*channel].request.volume = volume;
        ApplyVolume(*channel);
    }
}

void Mixer::Stop(VoiceId id) {
    if (const auto channel = ChannelOf(id)) Mix_HaltChannel(*channel);
}

void Mixer::SetMasterVolume(float volume) {
    masterVolume = volume;
    for (int channel = 0; channel < voiceCount; ++channel) {
        if (voices[channel].id != VoiceId::None) ApplyVolume(channel);
    }
}

}  // namespace Ember
