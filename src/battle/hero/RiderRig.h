#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/world/SpriteRenderer.h"

namespace Ember {

/// Gives the hero an `Animator` and its clips: standing, galloping, thrown from the saddle, and a flinch when hurt.
/// It moves the two children "Mount", whose strip is a standing frame and then the gallop, and "Rider".
class RiderRig final : public Component {
public:
    void Load(const DataNode& settings) override;

private:
    void Awake() override;

    /// Each takes the progress of its clip, from 0 to 1.
    void Stand(float breath);
    void Gallop(float stride);
    void Fall(float progress);
    void Flinch(float progress);
    /// The rider's offset from the saddle, and its turn in degrees.
    void Pose(int mountFrame, Vec2 riderOffset, float riderTurn);

    Handle<SpriteRenderer> mount;
    Handle<SpriteRenderer> rider;
};

}  // namespace Ember
