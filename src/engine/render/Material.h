#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Ember {

struct Shader;
struct Sprite;

/// The shaders by name, with the properties that each reads.
namespace Shaders {
/// The picture times the graphic's colour.
inline constexpr std::string_view plain = "Plain";
/// The same without blending, which is cheaper for pictures that cover everything.
inline constexpr std::string_view opaque = "Opaque";
/// Adds light instead of covering.
inline constexpr std::string_view additive = "Additive";
/// Drained of colour, for what is locked.
inline constexpr std::string_view grey = "Grey";
/// The picture times "_NomalColor" times "_LightValue" (1.25 until set; 1 is unlit), for what is pressed.
inline constexpr std::string_view light = "Light";
/// Whitens as "_Value" goes from 0 to 1.
inline constexpr std::string_view glow = "Glow";
/// Leaves a soft hole at "_Center", in canvas units from the middle of the screen. With "_Circle" at 1 its radius is
/// the x of "_WithHeigh"; at 0 it is a rectangle that reaches "_WithHeigh" to each side.
inline constexpr std::string_view spotlight = "Spotlight";
/// Adds the picture's shape as light in "_NomalColor", for a band that passes over a card.
inline constexpr std::string_view sweep = "Sweep";
/// Draws meshes with the material's sprite times "_Color". "_SimpleParams" holds, for each instance: the frame;
/// 1 as drawn or -1 mirrored; how far it is whitened. "_Additive" at 1 adds light instead of covering.
inline constexpr std::string_view spriteSheet = "SpriteSheet";
}  // namespace Shaders

/// A shader with values for its properties. Needs no GL context. A change shows wherever the material is used.
class Material {
public:
    struct Property {
        std::string name;
        Vec4 value;
    };

    /// Queues up to this one are drawn before the sorted, transparent geometry.
    static constexpr int lastOpaqueQueue = 2500;
    static constexpr int transparentQueue = 3000;

    /// Requires one of the names in `Shaders`.
    explicit Material(std::string_view shaderName);
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    std::shared_ptr<Material> Clone() const;
    /// The one material of that shader with nothing set. Whatever is drawn with it can share a batch.
    static const Material& Stock(std::string_view shaderName);

    std::string_view ShaderName() const;
    const Shader& GetShader() const { return *shader; }

    /// Each requires a property that the shader has.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vec4& value);
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::span<const Property> Properties() const { return properties; }

    /// What meshes are drawn with. Quads bring their own texture.
    const Sprite* sprite = nullptr;
    int renderQueue = transparentQueue;

private:
    size_t IndexOf(std::string_view name) const;

    const Shader* shader;
    std::vector<Property> properties;
};

}  // namespace Ember
