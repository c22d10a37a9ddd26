/*
 * Each pass works out which indices are in view, moves cells outside that range to a pool of
 * spares, and fills the gaps from the pool or, when it is empty, from the template. Enabling,
 * scrolling and the late update all run the same pass. A reload only sets the count, marks the
 * cells stale and moves the view, leaving the filling to a pass.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <utility>

namespace Ember {

void ListView::Reload(size_t newCount, float position) {
    count = static_cast<int>(newCount);
    stale = true;
    content->sizeDelta[direction] = static_cast<float>(count) * cellSize + 2 * padding;
    SetPosition(position);
}

void ListView::JumpTo(int index, float placeInView) {
    // With cells of 100, a view of 500 and no padding, index 10 at place 0.5 gives 1000 - 200 =
    // 800, so the cell's middle at 1050 is the view's too.
    const float offset = padding + static_cast<float>(index) * cellSize - placeInView * (ViewLength() - cellSize);
    SetOffset(std::clamp(offset, 0.f, MaxOffset()));
}

SceneObject* ListView::CellAt(int index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : found->second.Get();
}

void ListView::LateUpdate() {
    ScrollView::LateUpdate();
    ShowCellsInSight();  // The view may have changed its size.
}

void ListView::ShowCellsInSight() {
    // Leaving before `stale` is cleared keeps a reload of a hidden list pending until it is shown.
    if (!Owner().ActiveInHierarchy()) return;
    const float start = Offset() - padding;
    const int first = std::max(static_cast<int>(std::floor(start / cellSize)), 0);
    const int end = std::min(static_cast<int>(std::ceil((start + ViewLength()) / cellSize)), count);
    RecycleOutside(first, end);

    // Cleared before any filling, so a reload made by the filler marks the cells stale again. The
    // loop also reads `count` afresh, in case that reload shortened the list.
    const bool refill = std::exchange(stale, false);
    for (int index = first; index < std::min(end, count); ++index) {
        SceneObject* cell = CellAt(index);
        if (cell && !refill) continue;
        if (!cell) {
            cell = &TakeCell();
            cells[index] = cell;
        }
        cell->name = cellName + std::to_string(index);
        PlaceCell(*cell, index);
        if (fill) fill(*cell, index);
    }
}

void ListView::RecycleOutside(int first, int end) {
    std::erase_if(cells, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index < end) return false;
        cell->name.clear();
        cell->SetActive(false);
        spare.push_back(cell);
        return true;
    });
}

SceneObject& ListView::TakeCell() {
    if (spare.empty()) {
        SceneObject& cell = cellTemplate.Build(content->Owner());
        // Spares lose their names, so the template's name is remembered here for numbering them
        // later.
        cellName = cell.name;
        return cell;
    }
    SceneObject& cell = *spare.back();
    spare.pop_back();
    cell.SetActive(true);
    return cell;
}

void ListView::PlaceCell(SceneObject& cell, int index) const {
    auto& transform = cell.GetOrAdd<RectTransform>();
    const bool down = direction == Vertical;
    const float centre = padding + (static_cast<float>(index) + 0.5f) * cellSize;
    // Pinning both anchors turns a size relative to the slot into an absolute one: -10 becomes 90
    // in a slot of 100. A reused cell no longer stretches, so this is not added twice.
    if (transform.Stretches(direction)) transform.sizeDelta[direction] += cellSize;
    transform.anchorMin[direction] = transform.anchorMax[direction] = down ? 1 : 0;
    transform.pivot[direction] = 0.5f;
    transform.anchoredPosition[direction] = down ? -centre : centre;
}

}  // namespace Ember
