#pragma once

#include "engine/scene/Component.h"

namespace Ember::Game::UINS {

/// Pauses the run while its object is shown.
class GamePause : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Mutes the battle's own audio sources while its object is shown.
class AudioSourcePause : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives its object's audio source the player's volume, and lets the battle display mute it.
class AudioSourceInit : public Component {
protected:
    void Awake() override;
};

}  // namespace Ember::Game::UINS
