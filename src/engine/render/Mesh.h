#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Ember {

/// A flat strip of triangles. Its texture coordinates run from 0 to 1 over one frame of the material's sprite.
struct Mesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
    };

    static Mesh Quad(const Rect& rect) {
        return {{{rect.min, {0, 0}},
                 {{rect.max.x, rect.min.y}, {1, 0}},
                 {{rect.min.x, rect.max.y}, {0, 1}},
                 {rect.max, {1, 1}}}};
    }

    std::vector<Vertex> vertices;
};

}  // namespace Ember
