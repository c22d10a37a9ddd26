/*
 * Keeps one badge for each target and pins it to the screen's edge while its chest is out of view.
 * UpDateArrow copies the stored targets into a list and passes it to SetPos, which does all the
 * work.
 */
#include "ui/battle/chest/ThreasureChestArrow.h"

#include <cmath>

#include "core/panels/ItemPool.h"
#include "engine/render/world/Camera.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

/// From a chest's foot to its middle, in canvas units.
constexpr Vec2 chestMiddle{0, 50};

}  // namespace

void ArrowItem::SetPos(Vec2 position, float angle) {
    Transform().SetCanvasPosition(position);
    // Only the pointer turns; the chest icon stays upright.
    arrowImg->localRotation = RotationZ(glm::radians(angle));
}

Node ArrowItem::Layout() {
    return Box()
        .Size(size, size)
        .Children({
            Box()
                .Bind(FIELD(arrowImg))
                .Children({Icon("ui/arrow", 64).Centre(0, 66).Then(AutoClip(Motion::Bob("", 8)))}),
            Icon("ui/circle", 108).Tint(Palette::ink),
            Icon("ui/circle", 98).Tint(Palette::gold),
            Icon("ui/circle", 88).Tint(Palette::plum),
            Icon("chests/bronze_closed", 82),
        });
}

void ThreasureChestArrow::SetPos(std::span<const Vec3> targetPoses) {
    // Done before the early return, so that an empty list still reaches the pool.
    if (arrowList.size() != targetPoses.size())
        UIHelper::SetPool(arrowList, targetPoses.size(), Owner(), Make<ArrowItem>());
    const Camera* camera = Camera::Main();
    if (!camera || targetPoses.empty()) return;

    const float pixelsPerUnit = Owner().GetInParents<Canvas>()->Scale();
    // Shrunk by half a badge, 100 units, so that a badge at the edge is seen whole.
    const Rect rec = Transform().CanvasBounds().Grown(-ArrowItem::size / 2);
    for (size_t i = 0; i < targetPoses.size(); ++i) {
        const Vec2 chest = camera->WorldToScreenPoint(targetPoses[i]) / pixelsPerUnit + chestMiddle;
        const Vec2 edge = glm::clamp(chest, rec.min, rec.max);
        // Clamping leaves a chest in view where it was, and then it needs no arrow.
        arrowList[i]->SetActive(chest != edge);
        // A chest straight to the right gives atan2 of a negative number and 0, which is -90
        // degrees: a quarter turn clockwise from up.
        arrowList[i]->SetPos(edge, glm::degrees(std::atan2(edge.x - chest.x, chest.y - edge.y)));
    }
}

void ThreasureChestArrow::UpDateArrow() {
    std::vector<Vec3> targets;
    targets.reserve(targeDictionary.size());
    for (const auto& [id, pos] : targeDictionary) targets.push_back(pos);
    SetPos(targets);
}

}  // namespace Ember::Game::UINS
