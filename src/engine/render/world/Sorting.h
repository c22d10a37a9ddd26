#pragma once

#include "engine/scene/Component.h"

namespace Ember {

/// From back to front. The first two are scenery, and lie under what render passes draw; the others lie over it.
enum class SortingLayer { Ground, Underfoot, Default, Player, Effects, Text };

/// By its name as written above.
void ReadValue(const DataNode& node, SortingLayer& layer);

/// A place in the drawing order: by layer, then by rising order, then from far to near.
class Sorted : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    void Load(const DataNode& settings) override;
};

/// Makes the renderers on and below its object take its place together, in their own order among themselves.
class SortingGroup : public Sorted {};

}  // namespace Ember
