/*
 * Keeps the running cameras in the order they were enabled, and converts between viewport, world
 * and screen through a view rectangle worked out afresh on each call.
 */
#include "engine/render/world/Camera.h"

#include "engine/assets/DataNode.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Ember {
namespace {

std::vector<Camera*> runningCameras;

}  // namespace

Camera* Camera::Main() {
    return runningCameras.empty() ? nullptr : runningCameras.front();
}

Vec3 Camera::Position() const {
    return Owner().Position();
}

Rect Camera::ViewRect() const {
    const Vec2 screen = Screen::Size();
    // On a screen of 1080 by 1920 the default size of 9.6 gives a view 19.2 high and 19.2 * 0.5625
    // = 10.8 wide.
    return Rect::Around(Position(), 2 * orthographicSize * Vec2(screen.x / screen.y, 1));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Rect view = ViewRect();
    return {view.min + view.Size() * Vec2(viewport), Position().z + viewport.z};
}

Vec2 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Rect view = ViewRect();
    return (Vec2(world) - view.min) / view.Size() * Vec2(Screen::Size());
}

void Camera::Load(const DataNode& settings) {
    settings.Read("orthographicSize", orthographicSize);
    settings.Read("backgroundColor", backgroundColor);
}

void Camera::OnEnable() {
    runningCameras.push_back(this);
}

void Camera::OnDisable() {
    // If this was the main camera, the next oldest takes over; enabled again, this one joins at
    // the back.
    std::erase(runningCameras, this);
}

}  // namespace Ember
