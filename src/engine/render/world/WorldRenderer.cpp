/*
 * Tracks the running renderers, sorts them from back to front, assigns each a drawing stage and
 * builds sprite quads for subclasses. Enabling and disabling keep the list current, and the order
 * is worked out from it on each request. `Place` decides whose sorting values count, the
 * renderer's own or its group's, and both the order and the stage depend on it.
 */
#include "engine/render/world/WorldRenderer.h"

#include <tuple>

#include "engine/assets/DataNode.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Ember {
namespace {

/// In the order they began to run, which settles ties.
std::vector<const WorldRenderer*> runningRenderers;

using SortKey = std::tuple<SortingLayer, int, float>;

SortKey KeyOf(const Sorted& sorted) {
    // Depth is negated because a larger z is farther from the camera and must sort first.
    return {sorted.sortingLayer, sorted.sortingOrder, -sorted.Owner().Position().z};
}

}  // namespace

std::vector<const WorldRenderer*> WorldRenderer::InDrawingOrder() {
    struct Entry {
        SortKey place;
        const Sorted* group;
        size_t firstOfGroup;
        SortKey inGroup;
        size_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(runningRenderers.size());
    for (const WorldRenderer* renderer : runningRenderers) {
        const Sorted& group = renderer->Place();
        // Members of a group share the index of its first entry, while a lone renderer gets its
        // own. With A and C in one group, B alone and all places equal, the indices are 0, 1, 0
        // and the order is A, C, B, so nothing slips in between the group's members.
        const auto first = &group == renderer ? entries.end() : std::ranges::find(entries, &group, &Entry::group);
        entries.push_back(
            {KeyOf(group), &group, static_cast<size_t>(first - entries.begin()), KeyOf(*renderer), entries.size()});
    }
    // `std::ranges::sort` is not stable, so the index comes last to keep equal entries in running
    // order.
    std::ranges::sort(entries, {},
                      [](const Entry& one) { return std::tie(one.place, one.firstOfGroup, one.inGroup, one.index); });

    std::vector<const WorldRenderer*> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries) ordered.push_back(runningRenderers[entry.index]);
    return ordered;
}

WorldRenderer::Stage WorldRenderer::DrawStage() const {
    // The layer comes first: scenery stays scenery whatever its material. Above it, a renderer
    // without a material counts as transparent.
    if (Place().sortingLayer < SortingLayer::Default) return Stage::Scenery;
    return material && material->renderQueue <= Material::lastOpaqueQueue ? Stage::Opaque : Stage::Transparent;
}

void WorldRenderer::Load(const DataNode& settings) {
    Sorted::Load(settings);
    if (const auto shader = settings.Find("shader")) {
        material = &Material::Stock(shader->AsEnum<std::string_view>({{Shaders::plain, Shaders::plain},
                                                                      {Shaders::opaque, Shaders::opaque},
                                                                      {Shaders::additive, Shaders::additive}}));
    }
}

void WorldRenderer::OnEnable() {
    runningRenderers.push_back(this);
}

void WorldRenderer::OnDisable() {
    std::erase(runningRenderers, this);
}

void WorldRenderer::PaintSprite(QuadList& quads, const Sprite& sprite, int frame, Vec2 centre, Vec2 across, Vec2 up,
                                Color color) const {
    const Rect uv = sprite.FrameUv(frame);
    // Works for turned and mirrored sprites alike. With `across` (-2, 0) and `up` (0, 2) around
    // the origin the corner is (1, -1), so the picture's left edge lands on the right.
    const Vec2 corner = centre - (across + up) / 2.f;
    quads.Add({{{corner, uv.min, color},
                {corner + across, {uv.max.x, uv.min.y}, color},
                {corner + across + up, uv.max, color},
                {corner + up, {uv.min.x, uv.max.y}, color}}},
              sprite.texture, material);
}

const Sorted& WorldRenderer::Place() const {
    // The search starts at the renderer's own object, and the nearest group wins.
    const Sorted* group = Owner().GetInParents<SortingGroup>();
    return group ? *group : *this;
}

}  // namespace Ember
