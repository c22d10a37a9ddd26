/*
 * Projects, fades and clips quads, then reorders them so that few changes of texture and material
 * are needed. `Paint` makes one graphic current and lets it call back into `Draw`, which appends
 * to one array of quads and describes stretches of it as runs. `Flush` gives the runs their
 * batches, sorts them and copies their quads out. Runs that overlap keep their order throughout.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace Ember {
namespace {

using Vertex = QuadList::Vertex;

/// What is left of a quad. It has room for the worst that four cuts can make of one, convex or not.
struct Polygon {
    // A cut can grow a polygon by half at most, when its corners lie in and out by turns. Four
    // corners thus become at most 6, 9, 13 and then 19.
    std::array<Vertex, 20> corners;
    size_t count = 0;
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// Keeps the part that lies above `edge` on that axis for a `side` of 1, or below it for -1.
Polygon Cut(const Polygon& polygon, int axis, float edge, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = (from.position[axis] - edge) * side;
        const float toDepth = (to.position[axis] - edge) * side;
        if (fromDepth >= 0) kept.corners[kept.count++] = from;
        // Depths of 3 and -1 cross at 3 / 4 of the way. A corner exactly on the edge has depth 0,
        // so it is kept once and adds no crossing.
        if (fromDepth * toDepth < 0) kept.corners[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    return kept;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect BoundsOf(const QuadList::Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad) bounds = Union(bounds, {vertex.position, vertex.position});
    return bounds;
}

}  // namespace

void CanvasPainter::Paint(const PlacedGraphic& graphic) {
    placed = &graphic;
    // A run carries one material and belongs to one graphic, so a new graphic must not extend the
    // last run.
    runIsOpen = false;
    graphic.graphic->Paint(*this, graphic.rect);
}

void CanvasPainter::Draw(const QuadList::Quad& local, const Texture* texture) {
    QuadList::Quad quad = local;
    for (Vertex& vertex : quad) {
        vertex.position = Project(placed->localToScreen, vertex.position);
        vertex.color.a *= placed->alpha;
    }
    const Rect bounds = BoundsOf(quad);
    const Rect visible = bounds.Intersection(placed->clip);
    if (visible.IsEmpty()) return;

    // The flag is tested first, so `runs.back()` is not reached while `runs` may be empty.
    if (!std::exchange(runIsOpen, true) || runs.back().texture != texture) {
        runs.push_back({texture, placed->graphic->material.get(), quads.size(), 0, visible});
    }
    if (visible == bounds) {
        quads.push_back(quad);
    } else {
        AddClipped(quad);
    }
    Run& run = runs.back();
    // Counted from the array, because clipping may add several quads for one, or none.
    run.count = quads.size() - run.first;
    run.bounds = Union(run.bounds, visible);
}

void CanvasPainter::AddClipped(const QuadList::Quad& quad) {
    Polygon polygon{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
    for (const int axis : {0, 1}) {
        polygon = Cut(Cut(polygon, axis, placed->clip.min[axis], 1), axis, placed->clip.max[axis], -1);
    }
    const auto& corners = polygon.corners;
    for (size_t i = 1; i + 1 < polygon.count; i += 2) {
        // Fans out from corner 0, two triangles to a quad. Five corners give 0 1 2 3 and then 0 3
        // 4 4, where the repeated corner leaves a single triangle.
        quads.push_back({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
    }
}

/// Each run joins the earliest batch of its kind that is not drawn before anything the run covers.
void CanvasPainter::AssignBatches() {
    // Holds the first run of each batch, at the index of that batch. The pointers stay good
    // because `runs` does not change size here.
    std::vector<const Run*> founders;
    for (Run& run : runs) {
        int earliest = 0;
        for (const Run& beneath : std::span(runs.data(), &run)) {
            // Sharing a batch with a run beneath is allowed, since the stable sort keeps the
            // painting order within it. For two separate buttons, picture, text, picture, text get
            // the batches 0, 1, 0, 1.
            if (beneath.batch > earliest && !beneath.bounds.Intersection(run.bounds).IsEmpty())
                earliest = beneath.batch;
        }
        const auto match = std::find_if(founders.begin() + earliest, founders.end(), [&](const Run* founder) {
            return founder->texture == run.texture && founder->material == run.material;
        });
        run.batch = static_cast<int>(match - founders.begin());
        if (match == founders.end()) founders.push_back(&run);
    }
}

void CanvasPainter::Flush(QuadList& output) {
    AssignBatches();
    // Moves the runs but not the quads, so `first` and `count` still hold.
    std::ranges::stable_sort(runs, {}, &Run::batch);
    for (const Run& run : runs) {
        for (const auto& quad : std::span(quads).subspan(run.first, run.count))
            output.Add(quad, run.texture, run.material);
    }
    runs.clear();
    quads.clear();
}

}  // namespace Ember
