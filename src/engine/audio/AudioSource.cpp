/*
 * Ties one AudioManager voice to a scene object's component, keeping its id so that it can be
 * stopped or changed in volume until the next Play replaces it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/assets/DataNode.h"

namespace Ember {

void AudioSource::Play() {
    Stop();
    if (IsRunning()) voice = AudioManager::StartVoice(group, volume, loop);
}

void AudioSource::Stop() {
    // The id is forgotten as it is stopped, so stopping twice does no harm.
    AudioManager::StopVoice(std::exchange(voice, VoiceId::None));
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    AudioManager::SetVoiceVolume(voice, volume);
}

void AudioSource::Load(const DataNode& settings) {
    settings.Read("group", group);
    settings.Read("loop", loop);
    settings.Read("playWhenEnabled", playWhenEnabled);
    settings.Read("volume", volume);
}

void AudioSource::OnEnable() {
    if (playWhenEnabled) Play();
}

}  // namespace Ember
