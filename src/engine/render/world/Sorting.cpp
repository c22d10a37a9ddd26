/*
 * Reads a component's place in the drawing order, its layer by name and its order within that
 * layer, from its settings.
 */
#include "engine/render/world/Sorting.h"

#include "engine/assets/DataNode.h"

namespace Ember {

void ReadValue(const DataNode& node, SortingLayer& layer) {
    using enum SortingLayer;
    // A layer added to the enum needs an entry here too before settings can name it.
    layer = node.AsEnum<SortingLayer>({{"Ground", Ground},
                                       {"Underfoot", Underfoot},
                                       {"Default", Default},
                                       {"Player", Player},
                                       {"Effects", Effects},
                                       {"Text", Text}});
}

void Sorted::Load(const DataNode& settings) {
    settings.Read("sortingLayer", sortingLayer);
    settings.Read("sortingOrder", sortingOrder);
}

}  // namespace Ember
