#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Ember {

class Material;
struct Mesh;

/// Shader values that differ from instance to instance of one draw. It borrows them until the draw is recorded.
class MaterialPropertyBlock {
public:
    /// The one property that shaders read for each instance.
    static constexpr std::string_view instanceProperty = "_SimpleParams";

    void SetVectorArray(std::string_view name, std::span<const Vec4> values);
    void Clear() { vectors = {}; }
    /// Instances without a value get the first frame, unmirrored and unlit.
    Vec4 ValueFor(size_t instance) const { return instance < vectors.size() ? vectors[instance] : Vec4(0, 1, 0, 0); }

private:
    std::span<const Vec4> vectors;
};

/// Mesh draws, recorded without a GL context. Meshes and materials must outlive the buffer's execution.
///
/// Sprites have soft edges, so there is no depth buffer. Instead the instances of one buffer are drawn from far to near
/// (falling z), and in the order recorded where they are equally far.
class RenderCommandBuffer {
public:
    struct Instance {
        Mat4 matrix;
        Vec4 params;
    };
    struct Draw {
        const Mesh* mesh;
        const Material* material;
        int firstInstance;
        int instanceCount;
    };

    void DrawMeshInstanced(const Mesh& mesh, const Material& material, std::span<const Mat4> matrices,
                           const MaterialPropertyBlock& block);
    void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, const MaterialPropertyBlock& block);
    /// Keeps the storage.
    void Clear();

    std::span<const Draw> Draws() const { return draws; }
    std::span<const Instance> InstancesOf(const Draw& draw) const;

private:
    std::vector<Draw> draws;
    std::vector<Instance> instances;
};

}  // namespace Ember
