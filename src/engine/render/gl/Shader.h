#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace Ember {

/// One way to colour pixels, as GLSL with the properties it reads.
struct Shader {
    enum class Geometry { Quads, MeshInstances };

    std::string_view name;
    /// Statements that change `texel`, the picture's colour, into what is drawn. They may read `tint`, `position`,
    /// `params` and the properties. Colours are multiplied by their alpha, so an alpha of 0 adds light.
    std::string_view body;
    std::vector<Material::Property> defaults = {};
    Geometry geometry = Geometry::Quads;
    bool blends = true;

    static std::span<const Shader> All();
    /// Requires that there is one.
    static const Shader& Named(std::string_view name);

    std::string VertexSource() const;
    std::string FragmentSource() const;
};

}  // namespace Ember
