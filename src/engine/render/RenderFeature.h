#pragma once

#include <vector>

#include "engine/base/Object.h"

namespace Ember {

class RenderCommandBuffer;

/// Where in the camera's picture a pass draws. Both lie above the scenery's sorting layers.
enum class RenderPassEvent { BeforeOpaques, BeforeTransparents };

/// Drawing that is not done by scene objects.
class RenderPass {
public:
    explicit RenderPass(RenderPassEvent event) : event(event) {}

    /// Records into an empty buffer, which is drawn on return.
    virtual void Execute(RenderCommandBuffer& commands) = 0;

    const RenderPassEvent event;

protected:
    ~RenderPass() = default;
};

/// A set of passes. Hand it to `Renderer::AddFeature`.
class RenderFeature : public Object {
public:
    virtual void AddRenderPasses(std::vector<RenderPass*>& passes) = 0;
};

}  // namespace Ember
