#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/effects/Ribbon.h"
#include "engine/render/world/WorldRenderer.h"

namespace Ember {

/// A square of pixels of four floats, read one by one and never filtered. Effects see them only once applied.
class FloatTexture {
public:
    explicit FloatTexture(int width) : pixels(static_cast<size_t>(width) * width, Vec4(0)), applied(pixels) {}

    /// Row after row. Jobs may write distinct pixels.
    std::span<Vec4> RawPixels() { return pixels; }
    void Apply() { applied = pixels; }
    std::span<const Vec4> AppliedPixels() const { return applied; }

private:
    std::vector<Vec4> pixels;
    std::vector<Vec4> applied;
};

/// Trails driven through a texture. Each follows one pixel, whose x, y and z are its head in the world and whose w is
/// its age from 0 to 1, at which it ends. Properties and events go by the names below; any other name is a defect.
class VisualEffect : public WorldRenderer {
public:
    static constexpr std::string_view positionMapProperty = "PositionMap";
    static constexpr std::string_view widthProperty = "PositionCountSquareRoot";
    static constexpr std::string_view startEvent = "StartTrail";
    static constexpr std::string_view pixelAttribute = "PositionIndex";

    /// What an event carries.
    class EventAttribute {
    public:
        void SetUInt(std::string_view name, uint32_t value);

    private:
        friend class VisualEffect;
        uint32_t pixel = 0;
    };

    RibbonStyle trail;
    /// Tints a whole trail by its age.
    Curve<Color> colorOverLife{{{0, Colors::white}}};

    void SetTexture(std::string_view name, std::shared_ptr<const FloatTexture> texture);
    void SetUInt(std::string_view name, uint32_t value);
    /// Starts a trail on the attribute's pixel, ending any that was following it.
    void SendEvent(std::string_view name, const EventAttribute& attribute);

    /// Trails that are following a pixel.
    int AliveCount() const;

    void Paint(QuadList& quads) const override;
    void Load(const DataNode& settings) override;

private:
    struct Follower {
        uint32_t pixel;
        float age = 0;
        bool ended = false;
        Ribbon ribbon;
    };

    void OnDisable() override;
    void LateUpdate() override;
    void Follow(Follower& follower) const;

    std::shared_ptr<const FloatTexture> positionMap;
    uint32_t width = 0;
    std::vector<Follower> followers;
};

}  // namespace Ember
