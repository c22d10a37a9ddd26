#pragma once

#include <optional>
#include <vector>

#include "engine/ecs/Conversion.h"

namespace Ember::Velkor::DOTSCore {

/// On the entity of a hybrid root: it is enabled, disabled and destroyed by following its scene object.
struct HybridActivationSyncTag {};

/// Converts its object into an entity and keeps the object. The entity gets a `Companion` for the `SceneObject` and
/// for each of its components. Below another convertible object, it is converted as a part of that one.
class HybridConvertToEntity final : public Component, public IConvertToEntity {
public:
    /// What a root keeps out of its conversion.
    struct Cache {
        std::vector<Handle<SceneObject>> stopEntities;  ///< Every object at or below a `StopConvertToEntity`.
    };

    /// Null until the initialization that follows the object's waking.
    Ember::Entity Entity() const { return entity; }

    /// Components of this object that are held still until the conversion and do not become companions.
    std::vector<Handle<Component>> excludeComponents;

    /// "excludeComponents": a list of class names.
    void Load(const DataNode& settings) override;
    void Convert(Ember::Entity converted, World& world, Conversion& conversion) override;

private:
    void Awake() override;
    void MarkDefaultConversion(bool enable);
    bool HasHybridConvertToEntityInParent() const;
    Cache GetStopConversion() const;
    void HandleHybridHierarchy(World& world) const;

    std::optional<Cache> cache;  ///< Only a root has one.
    Ember::Entity entity;
};

/// Converts the roots that have woken since its last update.
class HybridConvertToEntitySystem final : public System {
public:
    using System::System;

    void AddToBeConverted(HybridConvertToEntity& root) { toBeConverted.emplace_back(root); }
    /// Destroys the entity after this update's conversions, and takes it out of its linked group.
    void AddToBeDestroyed(Entity entity) { toDestroyEntities.push_back(entity); }

private:
    void OnUpdate() override;

    std::vector<Handle<HybridConvertToEntity>> toBeConverted;
    std::vector<Entity> toDestroyEntities;
    Query<DynamicBuffer<LinkedEntityGroup>> linkedGroups = Select().Including<Disabled>();
};

}  // namespace Ember::Velkor::DOTSCore
