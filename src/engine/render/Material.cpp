/*
 * Keeps one material's own values for the properties of a shader. The constructor copies the
 * shader's defaults, which also fixes the set of names. Floats and colours are stored as vectors,
 * so their setters and getters go through `SetVector` and `GetVector`, which find the place by
 * name with `IndexOf`.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/base/Require.h"
#include "engine/render/gl/Shader.h"

namespace Ember {

Material::Material(std::string_view shaderName) : shader(&Shader::Named(shaderName)), properties(shader->defaults) {
    // Without blending it moves from queue 3000 to 2500, the last one drawn before the sorted,
    // transparent geometry.
    if (!shader->blends) renderQueue = lastOpaqueQueue;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(shaderName);
}

std::shared_ptr<Material> Material::Clone() const {
    // The copy has its own values but points to the same shader and sprite.
    return std::make_shared<Material>(*this);
}

const Material& Material::Stock(std::string_view shaderName) {
    static std::map<const Shader*, Material> stock;
    // Constructs the material only at the first request for its shader. A map's entries stay in
    // place when others are added, so references handed out earlier remain valid.
    return stock.try_emplace(&Shader::Named(shaderName), shaderName).first->second;
}

std::string_view Material::ShaderName() const {
    return shader->name;
}

void Material::SetFloat(std::string_view name, float value) {
    SetVector(name, Vec4(value));
}

void Material::SetVector(std::string_view name, const Vec4& value) {
    properties[IndexOf(name)].value = value;
}

void Material::SetColor(std::string_view name, const Color& value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

Vec4 Material::GetVector(std::string_view name) const {
    return properties[IndexOf(name)].value;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

size_t Material::IndexOf(std::string_view name) const {
    // Compares the names one after another. An unknown name is a failed precondition, so a setter
    // cannot add a property that the shader lacks.
    const auto found = std::ranges::find(properties, name, &Property::name);
    if (found == properties.end()) {
        FailPrecondition("the shader " + std::string(shader->name) + " has a property " + std::string(name));
    }
    return static_cast<size_t>(found - properties.begin());
}

}  // namespace Ember
