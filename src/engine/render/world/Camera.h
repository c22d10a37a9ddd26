#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Ember {

/// Looks along +z from its object's position, without perspective, and fills the screen.
class Camera : public Component {
public:
    /// Of the cameras that are running, the one that began first; or null. Only this one draws.
    static Camera* Main();

    /// Half the height of the view, in world units. The width follows the screen's shape.
    float orthographicSize = 9.6f;
    Color backgroundColor = Colors::black;

    Vec3 Position() const;
    /// What it sees of the world.
    Rect ViewRect() const;
    /// The viewport runs from (0, 0) at the lower left to (1, 1); z is the distance in front of the camera.
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    /// In pixels from the screen's lower left corner.
    Vec2 WorldToScreenPoint(const Vec3& world) const;

    void Load(const DataNode& settings) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ember
