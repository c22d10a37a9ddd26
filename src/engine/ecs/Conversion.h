#pragma once

#include <utility>
#include <vector>

#include "engine/ecs/System.h"
#include "engine/scene/SceneObject.h"

namespace Ember {

class Conversion;

/// A scene component that gives its object's entity some components when the object is converted.
class IConvertToEntity {
public:
    virtual void Convert(Entity entity, World& world, Conversion& conversion) = 0;

protected:
    ~IConvertToEntity() = default;
};

/// Turns a tree of scene objects into entities, one for each, and leaves the objects as they are.
///
/// Each entity gets `Translation`, `Rotation` and `LocalToWorld`, a `NonUniformScale` if it is scaled, and below the
/// root a `Parent`, and `Disabled` if its object is switched off. A root with children gets their `LinkedEntityGroup`.
/// Then the components' `Convert` run, parents first.
class Conversion {
public:
    /// Both return the root's entity.
    static Entity ToEntities(World& world, SceneObject& root);
    static Entity ToPrefab(World& world, SceneObject& root);

    /// The entity of an object of this tree; the null entity for any other.
    Entity PrimaryEntity(const SceneObject& object) const;
    /// Converts another tree into an entity template on the way.
    Entity DeclareReferencedPrefab(SceneObject& root) const { return ToPrefab(world, root); }

private:
    Conversion(World& world, bool prefab) : world(world), prefab(prefab) {}

    Entity Run(SceneObject& root);
    void CreateEntities(SceneObject& object, Entity parent, bool disabled);

    World& world;
    bool prefab;
    std::vector<std::pair<SceneObject*, Entity>> converted;
};

/// Marks an object whose subtree is not to become entities along with a hybrid root above it.
class StopConvertToEntity final : public Component {};

/// Makes the entity follow this scene object as it moves.
class CopyTransformToEntity final : public Component, public IConvertToEntity {
public:
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Replaces its object's tree by entities in the next initialization of the default world.
class ConvertToEntity final : public Component {
    void Awake() override;
};

/// A section of a scene that exists only as entities: the objects below it, kept inactive as patterns.
/// They are in the default world from the initialization after this is enabled to the one after it is disabled.
class SubScene final : public Component {
    void Awake() override;
};

/// Carries out `ConvertToEntity`, and loads and unloads `SubScene`s.
class SceneConversionSystem final : public System {
public:
    using System::System;

    void Enqueue(ConvertToEntity& root) { waiting.emplace_back(root); }
    void Watch(SubScene& section) { sections.push_back({section}); }

private:
    struct Section {
        Handle<SubScene> source;
        std::vector<Entity> roots;
    };

    void OnUpdate() override;
    void Stream(Section& section);

    std::vector<Handle<ConvertToEntity>> waiting;
    std::vector<Section> sections;
};

}  // namespace Ember
