#pragma once

#include <memory>
#include <string>

#include "engine/ecs/Conversion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Ember::DOTSSimpleRendering {

/// What an entity is drawn with. Shared: entities with equal values are drawn together.
struct DOTSSimpleRendererComponent {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    int renderLayer = 0;
    std::string debugName;

    bool operator==(const DOTSSimpleRendererComponent& other) const {
        return mesh == other.mesh && material == other.material && renderLayer == other.renderLayer;
    }
};

struct DOTSSimpleRenderBounds {
    float boundRadius = 0;
    int sortLayer = 0;
    bool isOpaque = false;
};

/// Has its object's entity drawn by the instanced sprite renderer. Without a mesh and a material it adds nothing.
class DOTSSimpleRenderer final : public Component, public IConvertToEntity {
public:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    /// Of the circle that is tested against the view, in world units, whatever the entity's scale.
    float boundRadius = 0;
    /// Higher layers lie on top.
    int sortLayer = 0;

    /// Makes the mesh and the material from "sprite", "size", "offset", "color" and "additive". Templates that agree
    /// in these share them. Unless it is given, the radius is one that holds the picture.
    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember::DOTSSimpleRendering
