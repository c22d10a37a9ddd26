#pragma once

#include <map>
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

    // For a caller that would rather keep its targets here, by id.

    void AddPos(int id, const Vec3& pos) { targeDictionary[id] = pos; }
    void RemovePos(int id) { targeDictionary.erase(id); }
    void UpDateArrow();

    Node Layout() override { return Box().Fill(); }

private:
    std::vector<Handle<ArrowItem>> arrowList;
    std::map<int, Vec3> targeDictionary;
};

}  // namespace Ember::Game::UINS
