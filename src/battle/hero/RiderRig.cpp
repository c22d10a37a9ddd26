/*
 * Animates the hero with timed callbacks. `Awake` registers four of them and the rules that choose
 * among three; the fourth, the flinch, is played when `Player` signals a hit. `Stand`, `Gallop`
 * and `Fall` go through `Pose`, while `Flinch` touches only the color, so the two kinds do not
 * overwrite each other.
 */
#include "battle/hero/RiderRig.h"

#include <glm/trigonometric.hpp>

#include "battle/hero/Player.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataNode.h"
#include "engine/audio/AudioManager.h"

namespace Ember {
namespace {

constexpr int flinchLayer = 1;
constexpr float leastGallopSpeed = 0.05f;

// Seconds
constexpr float breathTime = 1.8f;
constexpr float strideTime = 0.5f;
constexpr float fallTime = 0.55f;
constexpr float flinchTime = 0.25f;

// World units and degrees, for a figure that faces left
constexpr float breathRise = 0.015f;
constexpr float strideRise = 0.04f;
constexpr float strideLean = 3;
constexpr Vec2 fallLanding{0.55f, -0.65f};
constexpr float fallArc = 0.7f;
constexpr float fallTurn = -90;

constexpr Color hurtTint = Color::Hex(0xff5a5a);

/// The pose is not captured, which keeps the callback small enough to be copied without allocating.
template <void (RiderRig::*pose)(float)>
Tween ClipOf(RiderRig& rig, float seconds) {
    // Linear, because the poses bend the progress themselves with sines.
    return Tween::Value(0, 1, seconds, [&rig](float progress) { (rig.*pose)(progress); }).Eased(Ease::Linear);
}

}  // namespace

void RiderRig::Load(const DataNode& settings) {
    const auto part = [&](std::string_view name) {
        const SceneObject* child = Owner().Find(name);
        auto* renderer = child ? child->Get<SpriteRenderer>() : nullptr;
        // Checked at load, since `Gallop` reads the mount's sprite without a test.
        if (!renderer || !renderer->sprite) settings.Fail("expected a picture on the child " + std::string(name));
        return renderer;
    };
    mount = part("Mount");
    rider = part("Rider");
}

void RiderRig::Awake() {
    Animator& animator = Owner().GetOrAdd<Animator>();
    animator.AddState("Idle", ClipOf<&RiderRig::Stand>(*this, breathTime).Loop());
    animator.AddState("Gallop", ClipOf<&RiderRig::Gallop>(*this, strideTime).Loop());
    animator.AddState("Dead", ClipOf<&RiderRig::Fall>(*this, fallTime));
    animator.AddState("Hurt", ClipOf<&RiderRig::Flinch>(*this, flinchTime));
    // The rules overlap, as a dead hero may still have speed and the last one holds at any time,
    // so their order matters.
    animator.AddRule("Dead", [](const Animator& self) { return self.GetBool("Dead"); });
    animator.AddRule("Gallop", [](const Animator& self) { return self.GetFloat("Speed") > leastGallopSpeed; });
    animator.AddRule("Idle", [](const Animator&) { return true; });

    if (auto* player = Owner().GetInParents<Player>()) {
        player->characterAnimator = animator;
        player->onHurt.Connect(animator, [&animator] {
            animator.Play("Hurt", flinchLayer);
            AudioManager::PlaySound("HeroHurt");
        });
    }
}

void RiderRig::Stand(float breath) {
    // The sine is 0 at both ends of the clip, so the loop has no jump.
    Pose(0, {0, breathRise * std::sin(2 * pi * breath)}, 0);
}

void RiderRig::Gallop(float stride) {
    const int gallopFrames = std::max(mount->sprite->frames - 1, 1);
    // With 5 frames in the strip, 4 belong to the gallop: a stride of 0.6 gives 1 + 2 = 3. At a
    // stride of 1 the modulo returns to frame 1 instead of running past the strip.
    const int frame = 1 + static_cast<int>(stride * static_cast<float>(gallopFrames)) % gallopFrames;
    Pose(frame, {0, strideRise * std::sin(2 * pi * stride)}, strideLean * std::cos(2 * pi * stride));
}

void RiderRig::Fall(float progress) {
    // Halfway, the rider is at (0.275, 0.375), above the saddle, and turned by -45 degrees; at the
    // end the arc is back to 0 and it lies at `fallLanding`.
    Pose(0, fallLanding * progress + Vec2(0, fallArc * std::sin(pi * progress)), fallTurn * progress);
}

void RiderRig::Flinch(float progress) {
    const Color tint = Lerp(hurtTint, Colors::white, progress);
    for (const auto& part : {mount, rider}) part->color = tint.WithAlpha(part->color.a);  // The alpha is the blink's.
}

void RiderRig::Pose(int mountFrame, Vec2 riderOffset, float riderTurn) {
    // Frame, offset and turn are set together, so no pose leaves traces of the one before.
    mount->frame = mountFrame;
    rider->Owner().localPosition = Vec3(riderOffset, 0);
    rider->Owner().localRotation = RotationZ(glm::radians(riderTurn));
}

}  // namespace Ember
