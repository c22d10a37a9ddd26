/*
 * Turns a template's sprite settings into a mesh and a material, and puts them on the entity with
 * its bounds for the culling system. Equal settings must yield the same two pointers, because the
 * shared component compares pointers; the cache in `DrawableFor` sees to this.
 */
#include "presentation/sprites/DOTSSimpleRenderer.h"

#include <list>

#include "battle/bridge/SpriteComponents.h"
#include "engine/assets/DataNode.h"
#include "engine/render/Sprite.h"

namespace Ember::DOTSSimpleRendering {
namespace {

struct Look {
    const Sprite* sprite = nullptr;
    Rect rect;
    Color color;
    bool additive = false;

    bool operator==(const Look&) const = default;
};

struct Drawable {
    Look look;
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
};

Look ReadLook(const DataNode& settings) {
    Look look{settings["sprite"].As<const Sprite*>()};
    Vec2 size(1);
    Vec2 offset(0);
    settings.Read("size", size);
    settings.Read("offset", offset);
    settings.Read("color", look.color);
    settings.Read("additive", look.additive);
    look.rect = Rect::Around(offset, look.sprite->WorldSize() * size);
    return look;
}

const Drawable& DrawableFor(const Look& look) {
    // A list, because callers get references into it and growth does not move its elements.
    // Entries stay until the program ends.
    static std::list<Drawable> made;
    if (const auto found = std::ranges::find(made, look, &Drawable::look); found != made.end()) return *found;

    const auto material = Material::Create(Shaders::spriteSheet);
    material->sprite = look.sprite;
    material->SetColor("_Color", look.color);
    material->SetFloat("_Additive", look.additive ? 1 : 0);
    return made.emplace_back(Drawable{look, std::make_shared<Mesh>(Mesh::Quad(look.rect)), material});
}

}  // namespace

void DOTSSimpleRenderer::Load(const DataNode& settings) {
    const Drawable& drawable = DrawableFor(ReadLook(settings));
    mesh = drawable.mesh;
    material = drawable.material;

    const Rect& rect = drawable.look.rect;
    // Measured from the entity's origin, not the picture's middle, so an offset counts: corners
    // (-1, 0) and (1, 2) give the length of (1, 2), about 2.24, at scale 1. A later change of
    // scale does not reach it.
    boundRadius = glm::length(glm::max(glm::abs(rect.min), glm::abs(rect.max)) * Vec2(Owner().localScale));
    settings.Read("boundRadius", boundRadius);
    settings.Read("sortLayer", sortLayer);
}

void DOTSSimpleRenderer::Convert(Entity entity, World& world, Conversion&) {
    if (!mesh || !material) return;
    // The name takes no part in comparison, so objects of different names can share one value.
    world.AddShared(entity, DOTSSimpleRendererComponent{mesh, material, Owner().layer, Owner().name});
    // The material's queue decides which of the culling system's lists the entity goes to.
    world.Add(entity,
              DOTSSimpleRenderBounds{boundRadius, sortLayer, material->renderQueue <= Material::lastOpaqueQueue});
    world.Add<DOTSSimpleRenderVisibleData>(entity);
}

}  // namespace Ember::DOTSSimpleRendering
