#pragma once

#include <vector>

#include "engine/render/QuadList.h"
#include "engine/render/world/Sorting.h"

namespace Ember {

struct Sprite;

/// A component that the camera draws while it is running.
class WorldRenderer : public Sorted {
public:
    /// The camera draws all of one stage before the next, with the render passes in between.
    enum class Stage { Scenery, Opaque, Transparent };

    /// Every running renderer, from back to front.
    static std::vector<const WorldRenderer*> InDrawingOrder();

    /// Null draws plainly. Templates name one of the stock materials as "shader".
    const Material* material = nullptr;

    Stage DrawStage() const;
    /// Adds its quads in world space.
    virtual void Paint(QuadList& quads) const = 0;

    void Load(const DataNode& settings) override;

protected:
    /// Overrides call these.
    void OnEnable() override;
    void OnDisable() override;

    /// Adds one frame of a sprite whose sides are the two vectors.
    void PaintSprite(QuadList& quads, const Sprite& sprite, int frame, Vec2 centre, Vec2 across, Vec2 up,
                     Color color) const;

private:
    /// Its sorting group, or itself.
    const Sorted& Place() const;
};

}  // namespace Ember
