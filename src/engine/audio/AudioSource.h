#pragma once

#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/scene/Component.h"

namespace Ember {

/// A sound that belongs to a scene object and ends when the object is hidden or destroyed.
/// Its own volume stands in for the master volume, so whoever owns it applies the player's setting.
class AudioSource : public Component {
public:
    std::string group;
    bool loop = false;
    bool playWhenEnabled = true;

    /// Starts over if it is already sounding; does nothing while the component is not running.
    void Play();
    void Stop();

    float Volume() const { return volume; }
    /// From 0 to 1; acts at once. At 0 the sound goes on unheard.
    void SetVolume(float value);

    void Load(const DataNode& settings) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    float volume = 1;
    VoiceId voice = VoiceId::None;
};

}  // namespace Ember
