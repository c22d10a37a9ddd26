#include "engine/render/effects/Ribbon.h"

namespace Ember {
namespace {

/// Points nearer each other than this, in world units, give no steady direction.
constexpr float shortestSegment = 0.05f;

}  // namespace

void ReadValue(const DataNode& node, RibbonStyle& style) {
    node.Read("sprite", style.sprite);
    node.Read("width", style.width);
    node.Read("lifetime", style.lifetime);
    node.Read("widthOverLength", style.widthOverLength);
    node.Read("colorOverLength", style.colorOverLength);
    if (style.lifetime <= 0) node.Fail("a trail's lifetime must be above 0");
}

void Ribbon::Advance(float seconds, const RibbonStyle& style) {
    const std::span path(points.data(), count);
    for (Point& point : path) point.age += seconds;
    DropFromTail(std::ranges::count_if(path, [&](const Point& point) { return point.age > style.lifetime; }));
}

void Ribbon::Extend(Vec2 head) {
    // The head slides until it is far enough from the point before it to be left behind.
    if (count >= 2 && glm::distance(points[count - 1].position, points[count - 2].position) < shortestSegment) {
        --count;
    }
    if (count == maxPoints) DropFromTail(1);
    points[count++] = {head, 0};
}

void Ribbon::DropFromTail(size_t howMany) {
    std::shift_left(points.begin(), points.begin() + count, static_cast<std::ptrdiff_t>(howMany));
    count -= howMany;
}

void Ribbon::Paint(QuadList& quads, const RibbonStyle& style, const Material* material, Color tint) const {
    if (count < 2 || points[0].age <= 0) return;
    // The curves span what there is of the path, so that a young trail tapers too.
    const float tailAge = points[0].age;
    const Rect uv = style.sprite->FrameUv(0);
    QuadList::Vertex lastRight{};
    QuadList::Vertex lastLeft{};
    for (size_t i = 0; i < count; ++i) {
        const Vec2 ahead = points[std::min(i + 1, count - 1)].position;
        const Vec2 along = NormalizeSafe(ahead - points[i > 0 ? i - 1 : 0].position);
        const float t = points[i].age / tailAge;
        const Vec2 side = Vec2(-along.y, along.x) * (style.width * style.widthOverLength.At(t) / 2);
        const Color color = style.colorOverLength.At(t) * tint;
        const float u = std::lerp(uv.max.x, uv.min.x, t);

        const QuadList::Vertex right{points[i].position - side, {u, uv.min.y}, color};
        const QuadList::Vertex left{points[i].position + side, {u, uv.max.y}, color};
        if (i > 0) quads.Add({lastRight, right, left, lastLeft}, style.sprite->texture, material);
        lastRight = right;
        lastLeft = left;
    }
}

}  // namespace Ember
