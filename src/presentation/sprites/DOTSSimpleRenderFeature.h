#pragma once

#include "engine/render/RenderFeature.h"

namespace Ember::DOTSSimpleRendering {

class DOTSSimpleCullingSystem;

/// Draws what a culling system has found, each list just before the scene objects of its kind.
class DOTSSimpleRenderFeature final : public RenderFeature {
public:
    class DOTSSimpleRenderPass final : public RenderPass {
    public:
        DOTSSimpleRenderPass(DOTSSimpleCullingSystem& culling, bool isOpaque, bool useInstancing);

        void Execute(RenderCommandBuffer& commands) override;

    private:
        Handle<DOTSSimpleCullingSystem> culling;
        bool isOpaque;
        bool useInstancing;
    };

    /// Every device with OpenGL ES 3 has instancing.
    explicit DOTSSimpleRenderFeature(DOTSSimpleCullingSystem& culling, bool supportsInstancing = true);

    void AddRenderPasses(std::vector<RenderPass*>& passes) override;

private:
    DOTSSimpleRenderPass opaquePass;
    DOTSSimpleRenderPass transparentPass;
};

}  // namespace Ember::DOTSSimpleRendering
