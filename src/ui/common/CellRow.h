#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widgets.h"

namespace Ember::Game::UINS {

/// One row of a grid that scrolls: the cell of a `List`. A `Cell` has `SetData(const Record*, int index)`.
template <class Cell, int Columns>
class CellRow : public View {
public:
    static constexpr int columns = Columns;

    static size_t RowsFor(size_t cellCount) { return (cellCount + Columns - 1) / Columns; }

    /// Makes a list of such rows show `records`, which must outlive it. Its rows are named `rowName` and their index.
    template <class Record>
    static void Feed(ListView& list, const std::vector<const Record*>& records, std::string rowName) {
        list.SetFiller<CellRow>([&records, rowName = std::move(rowName)](CellRow& row, int rowIndex) {
            row.Owner().name = rowName + std::to_string(rowIndex);
            row.SetData(records, rowIndex);
        });
    }

    /// Shows that row of `records`; cells past their end are hidden.
    template <class Record>
    void SetData(const std::vector<const Record*>& records, int rowIndex) {
        int index = rowIndex * Columns;
        for (const Handle<Cell>& cell : cells) {
            const bool used = index < std::ssize(records);
            cell->SetActive(used);
            if (used) cell->SetData(records[index], index);
            ++index;
        }
    }

    Node Layout() override {
        std::vector<Node> children;
        for (int column = 0; column < Columns; ++column) {
            const float x = (static_cast<float>(column) - (Columns - 1) / 2.f) * pitch;
            children.push_back(Make<Cell>().Centre(x).Bind(Field<decltype(cells)>{cellsName, cells}));
        }
        return Box().Children(std::move(children));
    }

protected:
    /// `pitch` is from one cell's middle to the next one's.
    CellRow(const char* cellsName, float pitch) : cellsName(cellsName), pitch(pitch) {}

private:
    const char* cellsName;
    float pitch;
    std::vector<Handle<Cell>> cells;
};

}  // namespace Ember::Game::UINS
