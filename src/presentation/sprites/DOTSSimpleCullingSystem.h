#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/bridge/SpriteComponents.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "engine/render/RenderCommandBuffer.h"
#include "presentation/feedback/HitGlow.h"
#include "presentation/sprites/DOTSSimpleRenderFeature.h"
#include "presentation/sprites/DOTSSimpleRenderer.h"
#include "presentation/sprites/SpriteSheet.h"

namespace Ember::DOTSSimpleRendering {

struct DOTSSimpleRenderGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};

/// Finds the entities that the main camera sees, and keeps them in order for the render passes of the same frame.
class DOTSSimpleCullingSystem final : public System {
public:
    using System::System;
    using System::Update;

    static constexpr int maxBatchCount = 256;
    /// With more renderable entities than this, seen or not, none is drawn.
    static constexpr int maxEntities = 4096;

    struct DrawCall {
        Entity drawEntity;
        Mat4 finalDrawMatrix;
        int meshMatIndex;
        float spriteSheetIndex;
        float spriteFaceIndex;
        float hitGlow;
        int z;  ///< Keeps a layer together, and within it one mesh and material.

        Vec4 ToParam() const { return {spriteSheetIndex, spriteFaceIndex, hitGlow, 0}; }
        bool operator<(const DrawCall& other) const {
            return z != other.z ? z < other.z : drawEntity.index < other.drawEntity.index;
        }
    };

    /// Records one of the two lists, a draw for each batch of one mesh and material.
    void Update(RenderCommandBuffer& commands, bool isOpaque);
    /// The same with a draw for each entity.
    void UpdateWithoutInstancing(RenderCommandBuffer& commands, bool isOpaque);

    std::span<const DrawCall> DrawCalls(bool isOpaque) const {
        return isOpaque ? cachedOpaqueDrawCalls : cachedTransparentDrawCalls;
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStopRunning() override;

    void ClearDrawCalls();
    void Cull(const Rect& view);
    void Record(RenderCommandBuffer& commands, std::span<const DrawCall> calls, size_t batchLimit);
    void RecordBatch(RenderCommandBuffer& commands, std::span<const DrawCall> batch);

    Query<DOTSSimpleRenderVisibleData, const DOTSSimpleRenderBounds, const LocalToWorld,
          const Shared<DOTSSimpleRendererComponent>, const NonUniformScale*, const SpriteSheetIndex*,
          const SpriteFacingComponent*, const HitGlow::HitGlowPropertyComponent*>
        jobQuery = Select();
    std::vector<DrawCall> cachedOpaqueDrawCalls;
    std::vector<DrawCall> cachedTransparentDrawCalls;
    std::array<Mat4, maxBatchCount> matrixArray;
    std::array<Vec4, maxBatchCount> spriteParamsArray;
    DOTSSimpleRenderFeature feature{*this};
};

}  // namespace Ember::DOTSSimpleRendering
