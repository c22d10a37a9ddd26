/*
 * Draws a UI label in the world. `Paint` hands the label a painter that carries each of its quads
 * from art pixels through the object's matrix into the world's quad list, with the renderer's
 * material.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/assets/DataNode.h"
#include "engine/render/Sprite.h"

namespace Ember {
namespace {

class WorldPainter final : public Painter {
public:
    WorldPainter(QuadList& quads, const Mat4& toWorld, const Material* material)
        : quads(quads), toWorld(toWorld), material(material) {}

    void Draw(const QuadList::Quad& quad, const Texture* texture) override {
        // The label's quad is read-only, so a copy is moved.
        QuadList::Quad placed = quad;
        // Pixels become world units before the matrix, so the object's scale still applies.
        for (QuadList::Vertex& vertex : placed) vertex.position = Project(toWorld, vertex.position / pixelsPerUnit);
        quads.Add(placed, texture, material);
    }
    /// Fixed, so that a text which swells does not rasterise its glyphs anew in each frame.
    float PixelScale() const override { return 1; }

private:
    QuadList& quads;
    Mat4 toWorld;
    const Material* material;
};

}  // namespace

void WorldLabel::Paint(QuadList& quads) const {
    WorldPainter painter(quads, Owner().LocalToWorld(), material);
    // An empty rectangle at the origin puts the text about the object's own position.
    label.Paint(painter, Rect{});
}

void WorldLabel::Load(const DataNode& settings) {
    // Set before the base loads, so that it serves as a default.
    sortingLayer = SortingLayer::Text;
    WorldRenderer::Load(settings);
    TextStyle style;
    settings.Read("size", style.size);
    settings.Read("color", style.color);
    settings.Read("outline", style.outline);
    settings.Read("outlineColor", style.outlineColor);
    label.SetStyle(style);
}

}  // namespace Ember
