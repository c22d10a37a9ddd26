#pragma once

#include "battle/flock/Agent.h"

namespace Ember::Pelagon::Shoalgrid {

class Shoalgrid;

/// Mirrors its scene object into the flock as an agent that others perceive but that does not steer: the hero, whom
/// enemies seek by the tag "Player". The mirror outlives the object, until the run is cleaned up.
class DOTSSyncAgent final : public Agent {
public:
    /// The space to join at the start. Without one it takes the oldest there is.
    Handle<Shoalgrid> flock;

    /// Makes the mirror, or moves it to another space.
    void Join(Shoalgrid& space);
    /// The null entity until it has joined.
    Entity Mirror() const { return mirror; }

private:
    void Start() override;

    Entity mirror;
};

}  // namespace Ember::Pelagon::Shoalgrid
