/*
 * Ties the culling system to the renderer through two passes, one for each of its lists. A pass
 * holds no draw data: when executed it calls back into the culling system, with or without
 * batching as fixed at construction.
 */
#include "presentation/sprites/DOTSSimpleRenderFeature.h"

#include "engine/base/Log.h"
#include "presentation/sprites/DOTSSimpleCullingSystem.h"

namespace Ember::DOTSSimpleRendering {

DOTSSimpleRenderFeature::DOTSSimpleRenderPass::DOTSSimpleRenderPass(DOTSSimpleCullingSystem& culling, bool isOpaque,
                                                                    bool useInstancing)
    : RenderPass(isOpaque ? RenderPassEvent::BeforeOpaques : RenderPassEvent::BeforeTransparents),
      culling(culling),
      isOpaque(isOpaque),
      useInstancing(useInstancing) {}

void DOTSSimpleRenderFeature::DOTSSimpleRenderPass::Execute(RenderCommandBuffer& commands) {
    if (!culling) return;
    if (useInstancing) {
        culling->Update(commands, isOpaque);
    } else {
        culling->UpdateWithoutInstancing(commands, isOpaque);
    }
}

DOTSSimpleRenderFeature::DOTSSimpleRenderFeature(DOTSSimpleCullingSystem& culling, bool supportsInstancing)
    : opaquePass(culling, true, supportsInstancing), transparentPass(culling, false, supportsInstancing) {
    if (!supportsInstancing) Log::Warning("当前硬件不支持Instancing！！！性能可能会下降很多！！！");
}

void DOTSSimpleRenderFeature::AddRenderPasses(std::vector<RenderPass*>& passes) {
    // These point at members, so the feature must stay in place for as long as the passes are in
    // use.
    passes.insert(passes.end(), {&opaquePass, &transparentPass});
}

}  // namespace Ember::DOTSSimpleRendering
