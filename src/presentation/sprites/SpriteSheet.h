#pragma once

#include "battle/bridge/SpriteComponents.h"
#include "engine/ecs/Conversion.h"

namespace Ember {

/// The frame that is drawn.
struct SpriteSheetIndex {
    float index = 0;
};

struct SpriteSheetRuntimeData {
    float timer = 0;  ///< Seconds that the frame has shown.
};

/// Gives its object's entity a walk cycle and a death sequence among the frames of its sprite.
class SpriteSheet final : public Component, public IConvertToEntity {
public:
    int frameRate = 0;            ///< At 0 the frame never steps.
    Int2 walkSheetIndexRange{0};  ///< The first frame, and the one after the last.
    Int2 deadSheetIndexRange{0};  ///< The first frame and the last.

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Starts the animations that were asked for, and steps their frames unless the run is paused.
class SpriteSheetSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<SpriteSheetComponent, SpriteSheetIndex, SpriteSheetRuntimeData, const Shared<SpriteSheetCollectionData>>
        sheets = Select();
};

}  // namespace Ember
