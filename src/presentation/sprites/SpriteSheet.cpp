/*
 * Steps sprite sheet animations. `Convert` gives an entity its frame ranges as a shared value, and
 * a frame and a clock of its own; the system then moves the frame on when the clock reaches a
 * frame's duration. A switch of animation is asked for through `toType`, which the system compares
 * with `currentType`.
 */
#include "presentation/sprites/SpriteSheet.h"

#include "battle/run/RunComponents.h"
#include "engine/assets/DataNode.h"

namespace Ember {
namespace {

using AnimationType = SpriteSheetCollectionData::AnimationType;

int FirstFrame(const SpriteSheetCollectionData& sheet, AnimationType type) {
    return type == AnimationType::Dead ? sheet.deadAnimationRange.x : sheet.walkAnimationRange.x;
}

/// A death rests on its last frame; a walk goes round.
int FrameAfter(int frame, const SpriteSheetCollectionData& sheet, AnimationType type) {
    // The end of this range is included: (4, 7) runs 4, 5, 6, 7 and stays at 7.
    if (type == AnimationType::Dead)
        return glm::clamp(frame + 1, sheet.deadAnimationRange.x, sheet.deadAnimationRange.y);
    // The end of this range is left out: (0, 4) runs 0, 1, 2, 3 and back to 0.
    return frame + 1 < sheet.walkAnimationRange.y ? frame + 1 : sheet.walkAnimationRange.x;
}

}  // namespace

void SpriteSheet::Load(const DataNode& settings) {
    settings.Read("frameRate", frameRate);
    settings.Read("walkSheetIndexRange", walkSheetIndexRange);
    settings.Read("deadSheetIndexRange", deadSheetIndexRange);
}

void SpriteSheet::Convert(Entity entity, World& world, Conversion&) {
    // A rate of 10 gives 0.1 s a frame; 0 or less gives an endless one, which holds the frame
    // still.
    const float secondsPerFrame =
        frameRate > 0 ? 1 / static_cast<float>(frameRate) : std::numeric_limits<float>::infinity();
    world.AddShared(entity, SpriteSheetCollectionData{secondsPerFrame, walkSheetIndexRange, deadSheetIndexRange});
    world.Add(entity, SpriteSheetIndex{static_cast<float>(walkSheetIndexRange.x)});
    world.Add<SpriteSheetComponent>(entity);
    world.Add<SpriteSheetRuntimeData>(entity);
}

void SpriteSheetSystem::OnUpdate() {
    const float dt = Time().deltaTime;
    const auto* run = world.TryReadSingleton<GameplayRuntimeData>();
    // Without the run's data nothing counts as paused.
    const bool paused = run && run->gamePaused;
    const auto& collections = world.SharedValues<SpriteSheetCollectionData>();

    sheets.ParallelForEach([&](SpriteSheetComponent& animation, SpriteSheetIndex& frame, SpriteSheetRuntimeData& clock,
                               const Shared<SpriteSheetCollectionData>& shared) {
        const SpriteSheetCollectionData& sheet = collections[shared.index];
        // Done before the pause check, so a switch shows its first frame even while paused.
        if (animation.toType != animation.currentType) {
            animation.currentType = animation.toType;
            frame.index = static_cast<float>(FirstFrame(sheet, animation.currentType));
            clock.timer = 0;
        }
        if (paused) return;

        clock.timer += dt;
        if (clock.timer < sheet.animationCd) return;
        // At most one step an update, and time left over is dropped: at 0.1 s a frame, two updates
        // of 0.06 s make one step and lose 0.02 s.
        clock.timer = 0;
        frame.index = static_cast<float>(FrameAfter(static_cast<int>(frame.index), sheet, animation.currentType));
    });
}

}  // namespace Ember
