#pragma once

#include <cstdint>

#include "engine/math/Math.h"

// What the battle and the sprites that show it have to say to each other.

namespace Ember {

struct SpriteFacingComponent {
    static constexpr float left = 1;
    static constexpr float right = -1;

    float faceLeft = left;
};

/// How one kind of sprite sheet is animated. Shared.
struct SpriteSheetCollectionData {
    enum class AnimationType : uint8_t { Walk, Dead };

    float animationCd = 0;       ///< Seconds a frame.
    Int2 walkAnimationRange{0};  ///< The first frame, and the one after the last.
    Int2 deadAnimationRange{0};  ///< The first frame and the last.

    bool operator==(const SpriteSheetCollectionData&) const = default;
};

/// Set `toType` to start another animation.
struct SpriteSheetComponent {
    using AnimationType = SpriteSheetCollectionData::AnimationType;

    AnimationType currentType = AnimationType::Walk;
    AnimationType toType = AnimationType::Walk;
};

namespace DOTSSimpleRendering {

/// Whether the entity touched the camera's view when it was last culled.
struct DOTSSimpleRenderVisibleData {
    bool isVisible = false;
};

}  // namespace DOTSSimpleRendering
}  // namespace Ember
