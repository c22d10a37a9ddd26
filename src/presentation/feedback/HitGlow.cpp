/*
 * Turns damage records into a short fade of `hitLight`. The handle system adds the running
 * component to a record's target; the update system advances it and takes it off at the end, so
 * its presence marks a glow under way. Both work in parallel loops and queue these changes in
 * command buffers instead of making them on the spot.
 */
#include "presentation/feedback/HitGlow.h"

namespace Ember {

using Velkor::DOTSWeaponSystem::DOTSWeaponDamageRecord;

namespace {

using Glow = HitGlow::HitGlowPropertyComponent;
using RunningGlow = HitGlow::HitGlowRunningComponent;

enum class GlowState { Running, Ended };

GlowState Advance(RunningGlow& run, Glow& glow, float dt) {
    // The frame that uses up the delay still shows 0; the fade starts with the next.
    if (run.randomDelay > 0) {
        run.randomDelay -= dt;
        glow.hitLight = 0;
        return GlowState::Running;
    }
    // With the 0 first, what is not a number becomes 0 too.
    run.passedTime = std::min(std::max(0.f, run.passedTime + dt), HitGlow::HitGlowTime);
    // Linear: 0.025 s into the 0.1 s gives 0.75. The clamp above makes the last value exactly 0,
    // so no light is left when the component goes.
    glow.hitLight = 1 - run.passedTime / HitGlow::HitGlowTime;
    return run.passedTime >= HitGlow::HitGlowTime ? GlowState::Ended : GlowState::Running;
}

}  // namespace

void HitGlow::Convert(Entity entity, World& world, Conversion&) {
    world.Add<HitGlowComponent>(entity);
    world.Add<HitGlowPropertyComponent>(entity);
}

void HitGlowHandleSystem::OnUpdate() {
    const auto commands = world.beginPresentation.CreateParallelWriter();
    hits.ParallelForEach([&](Entity, int index, const DOTSWeaponDamageRecord& hit) {
        if (!world.Has<RunningGlow>(hit.target)) commands.At(index).Add<RunningGlow>(hit.target);
    });
}

void HitGlowUpdateSystem::OnUpdate() {
    const float dt = Time().deltaTime;
    const auto commands = world.beginInitialization.CreateParallelWriter();
    glows.ParallelForEach([&](Entity entity, int index, Glow& glow, RunningGlow& run) {
        if (Advance(run, glow, dt) == GlowState::Ended) commands.At(index).Remove<RunningGlow>(entity);
    });
}

}  // namespace Ember
