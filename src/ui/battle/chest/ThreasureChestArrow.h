#pragma once

#include <span>
#include <vector>

#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

/// A chest's badge with a pointer that turns around it.
class ArrowItem : public View {
public:
    static constexpr float size = 200;

    /// A point of the canvas, and degrees counter-clockwise from straight up.
    void SetPos(Vec2 position, float angle);

    Node Layout() override;

private:
    Handle<SceneObject> arrowImg;
};

/// Arrows at the screen's edge that point to the chests out of sight.
class ThreasureChestArrow : public View {
public:
    /// Every frame, with where the chests lie in the world.
    void SetPos(std::span<const Vec3> targetPoses);

    Node Layout() override { return Box().Fill(); }

private:
    std::vector<Handle<ArrowItem>> arrowList;
};

}  // namespace Ember::Game::UINS
