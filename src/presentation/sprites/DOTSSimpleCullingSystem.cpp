/*
 * Builds two sorted lists of draw calls each frame, opaque and transparent, and turns them into
 * instanced draws when the render passes ask. `OnUpdate` must run before the passes, which read
 * the lists through `Update`. Sorting puts calls with the same mesh and material side by side, and
 * batching relies on that, since it joins neighbours only. One pair of arrays serves the batches
 * in turn.
 */
#include "presentation/sprites/DOTSSimpleCullingSystem.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/world/Camera.h"

namespace Ember::DOTSSimpleRendering {
namespace {

constexpr float viewMargin = 0.25f;
// Layers stay apart while drawable indices are below this.
constexpr int keysPerLayer = 100;
// The key decides what lies on top; an entity's own depth only settles that among its kind.
constexpr float depthPerKey = 0.02f;
// An own z of 1 moves the depth by 0.01, half the 0.02 between two keys.
constexpr float ownDepthWeight = 0.01f;

/// The entity's orientation at its own scale alone, at the depth that its key gives.
Mat4 DrawMatrix(const Mat4& placement, const Vec3& scale, int key) {
    const float depth = static_cast<float>(key) * depthPerKey + placement[3].z * ownDepthWeight;
    return {NormalizeSafe(placement[0]) * scale.x, NormalizeSafe(placement[1]) * scale.y,
            NormalizeSafe(placement[2]) * scale.z, Vec4(Vec2(placement[3]), depth, 1)};
}

}  // namespace

void DOTSSimpleCullingSystem::Update(RenderCommandBuffer& commands, bool isOpaque) {
    Record(commands, DrawCalls(isOpaque), maxBatchCount);
}

void DOTSSimpleCullingSystem::UpdateWithoutInstancing(RenderCommandBuffer& commands, bool isOpaque) {
    // A limit of 1 still goes through the instanced draw, with one matrix each time.
    Record(commands, DrawCalls(isOpaque), 1);
}

void DOTSSimpleCullingSystem::OnCreate() {
    Renderer::AddFeature(feature);
}

void DOTSSimpleCullingSystem::OnUpdate() {
    // Cleared first, so that the early returns below leave nothing to draw rather than last
    // frame's calls.
    ClearDrawCalls();
    const Camera* camera = Camera::Main();
    if (!camera) return;
    if (jobQuery.Count() > maxEntities) {
        Log::Warning("渲染物体过多,渲染关闭");
        return;
    }
    Cull(camera->ViewRect().Grown(viewMargin));
    // Calls with equal keys go by entity index, so their order holds from frame to frame.
    std::ranges::sort(cachedOpaqueDrawCalls, std::less());
    std::ranges::sort(cachedTransparentDrawCalls, std::less());
}

void DOTSSimpleCullingSystem::OnStopRunning() {
    // Without this the passes could go on drawing the last lists while no update replaces them.
    ClearDrawCalls();
}

void DOTSSimpleCullingSystem::ClearDrawCalls() {
    cachedOpaqueDrawCalls.clear();
    cachedTransparentDrawCalls.clear();
}

// On this thread: even the most entities allowed take about as long as waking the workers.
void DOTSSimpleCullingSystem::Cull(const Rect& view) {
    jobQuery.ForEach([&](Entity entity, DOTSSimpleRenderVisibleData& visibility, const DOTSSimpleRenderBounds& bounds,
                         const LocalToWorld& placement, const Shared<DOTSSimpleRendererComponent>& drawable,
                         const NonUniformScale* scale, const SpriteSheetIndex* frame,
                         const SpriteFacingComponent* facing, const HitGlow::HitGlowPropertyComponent* glow) {
        // Growing the view by the radius lets the centre alone be tested; near a corner this errs
        // toward drawing.
        visibility.isVisible = view.Grown(bounds.boundRadius).Contains(placement.Position());
        if (!visibility.isVisible) return;

        // Drawable 7 gets the key 7 in layer 0 and 7 - 200 = -193 in layer 2; the lower key is
        // sorted first.
        const int key = drawable.index - keysPerLayer * bounds.sortLayer;
        (bounds.isOpaque ? cachedOpaqueDrawCalls : cachedTransparentDrawCalls)
            .push_back({.drawEntity = entity,
                        .finalDrawMatrix = DrawMatrix(placement.value, scale ? scale->value : Vec3(1), key),
                        .meshMatIndex = drawable.index,
                        .spriteSheetIndex = frame ? frame->index : 0,
                        .spriteFaceIndex = facing ? facing->faceLeft : SpriteFacingComponent::left,
                        .hitGlow = glow ? glow->hitLight : 0,
                        .z = key});
    });
}

void DOTSSimpleCullingSystem::Record(RenderCommandBuffer& commands, std::span<const DrawCall> calls,
                                     size_t batchLimit) {
    while (!calls.empty()) {
        // 600 calls of one drawable under a limit of 256 become batches of 256, 256 and 88.
        const size_t limit = std::min(batchLimit, calls.size());
        size_t count = 1;
        while (count < limit && calls[count].meshMatIndex == calls.front().meshMatIndex) ++count;
        RecordBatch(commands, calls.first(count));
        calls = calls.subspan(count);
    }
}

void DOTSSimpleCullingSystem::RecordBatch(RenderCommandBuffer& commands, std::span<const DrawCall> batch) {
    const auto& drawable = world.SharedValues<DOTSSimpleRendererComponent>()[batch.front().meshMatIndex];
    if (!drawable.mesh || !drawable.material) return;

    // The arrays hold `maxBatchCount` entries, so no batch may be longer; the limits passed to
    // `Record` see to that.
    std::ranges::transform(batch, matrixArray.begin(), &DrawCall::finalDrawMatrix);
    std::ranges::transform(batch, spriteParamsArray.begin(), &DrawCall::ToParam);
    MaterialPropertyBlock block;
    // The whole array is passed, though entries past the batch are leftovers; only the matrices
    // are cut to its length.
    block.SetVectorArray("_SimpleParams", spriteParamsArray);
    commands.DrawMeshInstanced(*drawable.mesh, *drawable.material, std::span(matrixArray).first(batch.size()), block);
}

}  // namespace Ember::DOTSSimpleRendering
