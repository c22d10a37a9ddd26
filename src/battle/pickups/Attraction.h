#pragma once

#include "battle/bridge/SoundCommand.h"
#include "engine/ecs/EntityManager.h"

namespace Ember {

struct PullStep {
    Vec3 position;
    bool arrived = false;
};

/// Closes in on `to` by `step`, and lands exactly on it once that is enough.
/// A spiral step also turns 5 degrees clockwise about it, however long the frame.
PullStep MoveTowards(bool spiral, const Vec3& from, const Vec3& to, float step);

/// The hero's pull on pick-ups in one frame. Jobs may share it.
struct Attraction {
    /// Requires the entity to have the hero's stats.
    static Attraction Of(EntityManager& entities, Entity hero);

    float SquaredDistanceTo(const Vec3& position) const { return LengthSquared(Vec2(heroPosition - position)); }
    /// Steps a pick-up along the ground: straight in if it is within reach, or, once `called`, on a spiral from
    /// anywhere. True as it arrives.
    bool Pull(Vec3& position, bool called) const;

    Vec3 heroPosition;
    float reachSquared;
    float step;
    bool paused;  ///< Nothing is to be pulled or collected.
};

/// The sound of one kind of pick-up, whose pitch climbs while the hero keeps collecting.
class PickupChime {
public:
    explicit PickupChime(std::string_view group) : sound(group) {}

    /// Once a frame: lets the pitch sink, then raises it and sounds if anything was collected.
    void Update(CommandWriter commands, bool collected, const Vec3& position);

private:
    SoundKey sound;
    float currentPitch = 0;
};

}  // namespace Ember
