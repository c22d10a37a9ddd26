#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Node.h"
#include "engine/ui/ScrollView.h"

namespace Ember {

/// A scroll view over any number of equal cells, of which only those in sight exist.
///
///     list->SetFiller<StageCell>([this](StageCell& cell, int index) { cell.SetData(stages[index]); });
///     list->Reload(stages.size());
///
/// A cell is named after the template and its index, "StageCell3", unless the filler names it. One that leaves sight
/// is hidden, loses its name, and comes back for another index. Cells are always awake when filled, so a hidden list
/// fills them once it is shown.
class ListView : public ScrollView {
public:
    /// Each is centred in a slot `cellSize` long, and may stretch across the list.
    Node cellTemplate;
    float cellSize = 100;
    /// Before the first slot and after the last.
    float padding = 0;
    std::function<void(SceneObject& cell, int index)> fill;

    template <class Cell>
    void SetFiller(std::function<void(Cell&, int index)> filler) {
        fill = [filler = std::move(filler)](SceneObject& cell, int index) { filler(*cell.Get<Cell>(), index); };
    }

    int Count() const { return count; }
    /// Fills the cells afresh, at a `Position` from 0 to 1. An index that stays in sight keeps its cell.
    void Reload(size_t newCount, float position = 0);
    void ReloadInPlace(size_t newCount) { Reload(newCount, Position()); }
    /// Brings a cell to the start of the view (0), its middle (0.5) or its end (1), as far as the ends allow.
    void JumpTo(int index, float placeInView = 0);
    /// Null while that index is out of sight.
    SceneObject* CellAt(int index) const;

protected:
    void OnEnable() override { ShowCellsInSight(); }
    void LateUpdate() override;
    void OnScrolled() override { ShowCellsInSight(); }

private:
    void ShowCellsInSight();
    void RecycleOutside(int first, int end);
    SceneObject& TakeCell();
    void PlaceCell(SceneObject& cell, int index) const;

    int count = 0;
    std::string cellName;
    bool stale = false;  ///< The cells in sight show what they did before the last reload.
    std::map<int, Handle<SceneObject>> cells;
    std::vector<Handle<SceneObject>> spare;
};

}  // namespace Ember
