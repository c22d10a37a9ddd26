/*
 * Holds the table of shaders and assembles their GLSL ES 3.00 source from shared pieces of text. A
 * vertex source is the version header, a common interface and one of two `main` functions, chosen
 * by geometry. A fragment source is the header, one `vec4` uniform for each default property, an
 * opening that samples the picture into `texel`, the shader's own statements and a closing brace.
 * Both vertex variants fill the same four outputs, so a body need not know which geometry feeds
 * it.
 */
#include "engine/render/gl/Shader.h"

#include "engine/base/Require.h"

namespace Ember {
namespace {

// GLSL wants `#version` ahead of everything else, so both sources begin with this. Sharing the
// precision also lets a uniform declared in both stages, such as `_Color`, match.
constexpr std::string_view version = "#version 300 es\nprecision highp float;\n";

// With a view 10 units wide `view.z` is 0.2, so a vertex 5 units right of the centre lands at 1,
// the edge of clip space.
constexpr std::string_view vertexInterface = R"(
    uniform vec4 view;  // The centre of what is seen, then 2 over its size.
    layout(location = 0) in vec2 vertexPosition;
    layout(location = 1) in vec2 vertexUv;
    out vec2 uv;
    out vec2 position;
    out vec4 tint;
    out vec4 params;
)";

// `params` is zeroed because quads carry none, yet every fragment source declares it as an input.
constexpr std::string_view quadVertices = R"(
    uniform float unit;
    layout(location = 2) in vec4 vertexColor;
    void main() {
        uv = vertexUv;
        position = (vertexPosition - view.xy) / unit;
        tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
        params = vec4(0);
        gl_Position = vec4((vertexPosition - view.xy) * view.zw, 0, 1);
    }
)";

// Frames lie side by side, so each step moves uv by one frame width: with a width of 0.25, frame 2
// starts 0.5 to the right of the first. A negative `_SimpleParams.y` mirrors the mesh before the
// axes turn and scale it.
constexpr std::string_view instanceVertices = R"(
    uniform vec4 firstFrame;  // Its corner and size in the texture.
    uniform float lastFrame;
    uniform vec4 _Color;
    layout(location = 2) in vec4 instanceAxes;
    layout(location = 3) in vec2 instanceOrigin;
    layout(location = 4) in vec4 _SimpleParams;
    void main() {
        float frame = clamp(floor(_SimpleParams.x), 0.0, lastFrame);
        uv = firstFrame.xy + firstFrame.zw * (vertexUv + vec2(frame, 0));
        vec2 local = vertexPosition * vec2(_SimpleParams.y < 0.0 ? -1 : 1, 1);
        position = instanceOrigin - view.xy + instanceAxes.xy * local.x + instanceAxes.zw * local.y;
        tint = vec4(_Color.rgb * _Color.a, _Color.a);
        params = _SimpleParams;
        gl_Position = vec4(position * view.zw, 0, 1);
    }
)";

// The bias keeps the full picture down to half size, where four of its pixels make exactly one on screen.
constexpr std::string_view fragmentOpening = R"(
    uniform sampler2D picture;
    in vec2 uv;
    in vec2 position;  // From the middle of the screen.
    in vec4 tint;
    in vec4 params;
    out vec4 texel;
    void main() {
        texel = texture(picture, uv, -0.65);
)";

// The weights add up to 0.9, so white comes out slightly dimmed.
constexpr std::string_view greyBody = R"(
    texel *= tint;
    texel.rgb = vec3(dot(texel.rgb, vec3(0.27, 0.53, 0.10)));
)";

// The cap at `texel.a` keeps the colour valid as one multiplied by alpha: at the default 1.25 a
// solid 0.6 becomes 0.75, while 0.9 stops at 1. Only the tint's alpha counts here.
constexpr std::string_view lightBody = R"(
    texel.rgb = min(texel.rgb * _NomalColor.rgb * _LightValue.x, texel.a);
    texel *= tint.a;
)";

// White at this coverage is `vec3(texel.a)`, so a `_Value.x` of 1 gives a white silhouette that
// keeps its soft edges.
constexpr std::string_view glowBody = R"(
    texel *= tint;
    texel.rgb = mix(texel.rgb, vec3(texel.a), clamp(_Value.x, 0.0, 1.0));
)";

// Cuts a hole that is clear inside and fades in over the last 24 units before its edge. For a
// circle of radius 100, a point 88 from the centre gives -12, halfway through the fade, so 0.5.
// Deep inside the box the distance stops at -40, so `cornerRadius` must not fall below `softness`
// or the middle would not clear.
constexpr std::string_view spotlightBody = R"(
    const float cornerRadius = 40.0;
    const float softness = 24.0;
    vec2 offset = abs(position - _Center.xy);
    float outsideCircle = length(offset) - _WithHeigh.x;
    float outsideBox = length(max(offset - _WithHeigh.xy + cornerRadius, 0.0)) - cornerRadius;
    texel *= tint * smoothstep(-softness, 0.0, mix(outsideBox, outsideCircle, _Circle.x));
)";

// Only what is solid flashes: a figure's soft shadow stays a shadow.
constexpr std::string_view spriteSheetBody = R"(
    texel.rgb = mix(texel.rgb, vec3(texel.a), params.z * texel.a * texel.a);
    texel *= tint;
    texel.a *= 1.0 - _Additive.x;
)";

}  // namespace

std::span<const Shader> Shader::All() {
    // Built on the first call and kept until the program exits, so spans and references into it
    // stay valid.
    static const Shader all[] = {
        {Shaders::plain, "texel *= tint;"},
        {.name = Shaders::opaque, .body = "texel = vec4(texel.rgb * tint.rgb, 1);", .blends = false},
        {Shaders::additive, "texel = vec4(texel.rgb * tint.rgb, 0);"},
        {Shaders::grey, greyBody},
        {Shaders::light, lightBody, {{"_NomalColor", Vec4(1)}, {"_LightValue", Vec4(1.25f)}}},
        {Shaders::glow, glowBody, {{"_Value", Vec4(0)}}},
        {Shaders::spotlight, spotlightBody, {{"_Center", Vec4(0)}, {"_WithHeigh", Vec4(0)}, {"_Circle", Vec4(1)}}},
        {Shaders::sweep,
         "texel = vec4(_NomalColor.rgb * _NomalColor.a * texel.a * tint.a, 0);",
         {{"_NomalColor", Vec4(1)}}},
        {Shaders::spriteSheet, spriteSheetBody, {{"_Color", Vec4(1)}, {"_Additive", Vec4(0)}}, Geometry::MeshInstances},
    };
    return all;
}

const Shader& Shader::Named(std::string_view name) {
    // The iterator outlives the temporary span, because it points into the static array that both
    // calls view.
    const auto found = std::ranges::find(All(), name, &Shader::name);
    if (found == All().end()) FailPrecondition("there is a shader named " + std::string(name));
    return *found;
}

std::string Shader::VertexSource() const {
    return std::string(version)
        .append(vertexInterface)
        .append(geometry == Geometry::Quads ? quadVertices : instanceVertices);
}

// A body can read only the properties listed in `defaults`, as their names become the uniform
// declarations, which must stand before `main`.
std::string Shader::FragmentSource() const {
    std::string source(version);
    for (const Material::Property& property : defaults) source += "uniform vec4 " + property.name + ";\n";
    return source.append(fragmentOpening).append(body).append("}\n");
}

}  // namespace Ember
