#pragma once

#include <map>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/render/Bitmap.h"
#include "engine/render/QuadList.h"
#include "engine/render/RenderCommandBuffer.h"

namespace Ember {

struct Shader;

/// The engine's use of one GL context, which must be current from before the device is made until it is gone.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// A number that no earlier device had, or 0 while there is none.
    static int CurrentContext();

    void CompileAllShaders();

    /// Clears the whole target to `surround`, and from then on draws only into that rectangle of its pixels.
    void BeginFrame(Int2 corner, Int2 size, Color background, Color surround);
    /// The region that fills the frame, and how long the unit is in which materials are given places.
    void SetView(const Rect& region, float unit = 1);
    void Draw(const QuadList& quads);
    void Draw(const RenderCommandBuffer& commands);

    /// What `draw` puts into a target of that size, which nobody sees.
    Bitmap DrawToBitmap(Int2 size, FunctionRef<void()> draw);

private:
    struct Program {
        unsigned name;
        int view;
        int unit;
        int firstFrame;
        int lastFrame;
        std::vector<int> properties;  ///< In the material's order.
    };
    struct PackedInstance {
        Vec4 axes;
        Vec2 origin;
        Vec4 params;
    };
    struct SortedInstance {
        float depth;
        const RenderCommandBuffer::Draw* draw;
        const RenderCommandBuffer::Instance* instance;
    };

    const Program& ProgramFor(const Shader& shader);
    const Program& Use(const Material& material);
    void ReserveQuadIndices(size_t quads);
    void DrawInstances(const Mesh& mesh, const Material& material, std::span<const SortedInstance> run);

    std::map<const Shader*, Program> programs;
    Rect view;
    float viewUnit = 1;

    unsigned quadLayout = 0;
    unsigned quadVertices = 0;
    unsigned quadIndices = 0;
    size_t indexedQuads = 0;

    unsigned meshLayout = 0;
    unsigned meshVertices = 0;
    unsigned meshInstances = 0;
    std::vector<SortedInstance> sorted;
    std::vector<PackedInstance> packed;
};

}  // namespace Ember
