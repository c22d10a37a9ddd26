/*
 * Runs the enabled drivers from the deepest object upward, so a parent measures children that
 * already have their sizes. `ApplyAll` sorts a flat list that drivers join and leave as they are
 * enabled and disabled, while `ApplyBelow` gets the same order by recursion. A fitter takes its
 * size from a graphic; a group gathers its shown children, has `Arrange` place them, and may adopt
 * the extent that comes back.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <functional>

#include "engine/base/Log.h"
#include "engine/ui/Graphic.h"

namespace Ember {
namespace {

std::vector<LayoutDriver*> runningDrivers;

int DepthOf(const SceneObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

}  // namespace

void LayoutDriver::OnEnable() {
    runningDrivers.push_back(this);
}

void LayoutDriver::OnDisable() {
    std::erase(runningDrivers, this);
}

void LayoutDriver::ApplyAll() {
    const auto depth = [](const LayoutDriver* driver) { return DepthOf(driver->Owner()); };
    // Depths are looked up on every run, since an object can change parents without its driver
    // leaving the list. The stable sort keeps drivers of equal depth in their former order.
    if (!std::ranges::is_sorted(runningDrivers, std::greater(), depth)) {
        std::ranges::stable_sort(runningDrivers, std::greater(), depth);
    }
    // `Apply` must not enable or disable a driver: that would change the vector under this loop.
    for (LayoutDriver* driver : runningDrivers) Log::Guard(typeid(*driver), [&] { driver->Apply(); });
}

void LayoutDriver::ApplyBelow(SceneObject& widget) {
    for (SceneObject* child : widget.Children()) {
        if (child->ActiveSelf()) ApplyBelow(*child);
    }
    for (const auto& component : widget.Components()) {
        auto* driver = dynamic_cast<LayoutDriver*>(component.get());
        if (driver && driver->IsEnabled()) driver->Apply();
    }
}

void ContentFitter::Apply() {
    auto* graphic = Owner().Get<Graphic>();
    if (!graphic) return;
    auto& transform = Owner().GetOrAdd<RectTransform>();
    const Vec2 size = transform.Size();
    const Vec2 preferred = graphic->PreferredSize(fitWidth ? std::nullopt : std::optional(size.x));
    transform.SetSize({fitWidth ? preferred.x : size.x, fitHeight ? preferred.y : size.y});
}

void LayoutGroup::Apply() {
    shown.clear();
    for (const SceneObject* child : Owner().Children()) {
        auto* transform = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (transform && !child->Get<IgnoreLayout>()) shown.push_back(transform);
    }
    const Vec2 extent = Arrange(shown) + 2.f * padding;

    auto& own = Owner().GetOrAdd<RectTransform>();
    const auto isUnsized = [&](int axis) { return !own.Stretches(axis) && own.sizeDelta[axis] == 0; };
    // Decided on the first run and then kept. Once the group has taken a size, the test for zero
    // would no longer recognise an axis that hugs.
    if (!hugs) hugs.emplace(isUnsized(Horizontal), isUnsized(Vertical));
    own.sizeDelta = glm::mix(own.sizeDelta, extent, *hugs);
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float extent) const {
    // Hung from the point of alignment, a child stays right whatever size the group takes afterwards.
    const float align = alignment[axis];
    // With padding 10 and an extent of 200, content starts at 10 from the anchor for alignment 0,
    // at -100 for 0.5 and at -210 for 1. The last leaves the padding free at the far end.
    const float contentStart = padding[axis] * (1 - 2 * align) - extent * align;
    child.anchorMin[axis] = child.anchorMax[axis] = align;
    child.anchoredPosition[axis] = contentStart + offset + child.sizeDelta[axis] * child.pivot[axis];
}

Vec2 LinearLayout::Arrange(const std::vector<RectTransform*>& children) {
    const int along = direction;
    const int across = 1 - along;
    Vec2 extent(0);
    for (const RectTransform* child : children) {
        extent[along] += child->sizeDelta[along] + (child == children.front() ? 0 : gap);
        // A stretching child's `sizeDelta` is relative to its parent, so it says nothing about the
        // room needed across.
        if (!child->Stretches(across)) extent[across] = std::max(extent[across], child->sizeDelta[across]);
    }

    float covered = 0;
    for (RectTransform* child : children) {
        const Vec2 size = child->sizeDelta;
        // Offsets count upward from the bottom, but a column fills from the top: in an extent of
        // 100, a first child 30 high gets offset 70.
        Place(*child, along, direction == Horizontal ? covered : extent.y - covered - size.y, extent[along]);
        if (!child->Stretches(across)) Place(*child, across, 0, size[across]);
        covered += size[along] + gap;
    }
    return extent;
}

Vec2 GridLayout::Arrange(const std::vector<RectTransform*>& children) {
    // With no cells, the extent below would come out as minus one gap.
    if (children.empty()) return Vec2(0);
    const int count = static_cast<int>(children.size());
    // Rows are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3. `columns` must be at
    // least 1.
    const Int2 cells{std::min(count, columns), (count + columns - 1) / columns};
    const Vec2 pitch = cellSize + gap;
    const Vec2 extent = Vec2(cells) * pitch - gap;
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = Vec2(i % columns, cells.y - 1 - i / columns) * pitch;
        children[i]->sizeDelta = cellSize;
        for (const int axis : {Horizontal, Vertical}) Place(*children[i], axis, corner[axis], extent[axis]);
    }
    return extent;
}

}  // namespace Ember
