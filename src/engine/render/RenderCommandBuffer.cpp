/*
 * Records mesh draws as ranges in one shared instance array, pairing each matrix with the block's
 * value for the same index. A single mesh takes the same path as a batch of one.
 */
#include "engine/render/RenderCommandBuffer.h"

#include "engine/base/Require.h"
#include "engine/render/gl/Shader.h"

namespace Ember {

void MaterialPropertyBlock::SetVectorArray(std::string_view name, std::span<const Vec4> values) {
    Require(name == instanceProperty, "shaders read that property for each instance");
    vectors = values;
}

void RenderCommandBuffer::DrawMeshInstanced(const Mesh& mesh, const Material& material, std::span<const Mat4> matrices,
                                            const MaterialPropertyBlock& block) {
    Require(material.GetShader().geometry == Shader::Geometry::MeshInstances, "the material's shader draws meshes");
    // The range starts at the present end of `instances`, so this must come before the loop that
    // appends. After draws of 3 and 2 instances, the next one starts at 5.
    draws.push_back({&mesh, &material, static_cast<int>(instances.size()), static_cast<int>(matrices.size())});
    for (size_t i = 0; i < matrices.size(); ++i) instances.push_back({matrices[i], block.ValueFor(i)});
}

void RenderCommandBuffer::DrawMesh(const Mesh& mesh, const Material& material, const Mat4& matrix,
                                   const MaterialPropertyBlock& block) {
    DrawMeshInstanced(mesh, material, {&matrix, 1}, block);
}

void RenderCommandBuffer::Clear() {
    draws.clear();
    instances.clear();
}

// Looks up by index, so a draw loses its meaning once `Clear` has run.
std::span<const RenderCommandBuffer::Instance> RenderCommandBuffer::InstancesOf(const Draw& draw) const {
    return std::span(instances).subspan(draw.firstInstance, draw.instanceCount);
}

}  // namespace Ember
