#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Ember {

class Material;
class Texture;

/// Textured quads in drawing order, gathered into as few batches as their textures and materials allow.
/// Filling one needs no GL context. Clearing keeps the storage.
class QuadList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    /// Counter-clockwise from the lower left corner. A triangle repeats its last vertex.
    using Quad = std::array<Vertex, 4>;

    struct Batch {
        const Texture* texture;
        const Material* material;  ///< Null for plain alpha blending.
        int firstQuad;
        int quadCount;
    };

    void Add(const Quad& quad, const Texture* texture, const Material* material = nullptr) {
        if (batches.empty() || batches.back().texture != texture || batches.back().material != material) {
            batches.push_back({texture, material, static_cast<int>(quads.size()), 0});
        }
        quads.push_back(quad);
        ++batches.back().quadCount;
    }

    void Clear() {
        quads.clear();
        batches.clear();
    }

    std::span<const Quad> Quads() const { return quads; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

}  // namespace Ember
