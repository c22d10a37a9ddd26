/*
 * Converts waking scene objects into entities that keep a link to the objects. Awake lets only the
 * topmost convertible object join the system's queue, after noting which objects below it are
 * stopped. The system's OnUpdate converts the queue, and Convert then attaches the companions and
 * reports the entities of stopped objects. Those are destroyed only after the whole queue has been
 * handled.
 */
#include "ecs_support/HybridConvertToEntity.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Ember::Velkor::DOTSCore {
namespace {

// A stop is inherited downwards: if B below the root has the component and C is below B, both are
// found. The starting object itself is not tested.
void CollectStopped(const SceneObject& parent, bool stopped, std::vector<Handle<SceneObject>>& found) {
    for (SceneObject* child : parent.Children()) {
        const bool childStopped = stopped || child->Get<StopConvertToEntity>();
        if (childStopped) found.emplace_back(child);
        CollectStopped(*child, childStopped, found);
    }
}

}  // namespace

void HybridConvertToEntity::Load(const DataNode& settings) {
    const auto excluded = settings.Find("excludeComponents");
    if (!excluded) return;
    const auto& siblings = Owner().Components();
    for (const DataNode& name : excluded->Items()) {
        const auto classOf = [](const auto& component) { return TypeName(typeid(*component)); };
        // Names are matched against the components present now, and the first one of that class is
        // taken.
        const auto sibling = std::ranges::find(siblings, name.As<std::string>(), classOf);
        if (sibling == siblings.end()) name.Fail("the object has no such component");
        excludeComponents.emplace_back(sibling->get());
    }
}

void HybridConvertToEntity::Awake() {
    // This comes before the return, because a nested object must hold its excluded components
    // still too; its own Convert enables them again.
    MarkDefaultConversion(false);
    if (HasHybridConvertToEntityInParent() || Owner().GetInParents<ConvertToEntity>()) return;

    // A filled cache is also what tells Convert that this object is a root.
    cache = GetStopConversion();
    if (World* world = World::Default()) {
        world->GetSystem<HybridConvertToEntitySystem>().AddToBeConverted(*this);
    } else {
        Log::Warning("{} cannot be converted to an entity: there is no default world", Owner().name);
    }
}

void HybridConvertToEntity::MarkDefaultConversion(bool enable) {
    for (const auto& component : excludeComponents) {
        if (component) component->SetEnabled(enable);
    }
}

bool HybridConvertToEntity::HasHybridConvertToEntityInParent() const {
    // The search starts at the parent so that this component does not find itself.
    const SceneObject* parent = Owner().Parent();
    return parent && parent->GetInParents<HybridConvertToEntity>();
}

HybridConvertToEntity::Cache HybridConvertToEntity::GetStopConversion() const {
    Cache found;
    CollectStopped(Owner(), false, found.stopEntities);
    return found;
}

void HybridConvertToEntity::Convert(Ember::Entity converted, World& world, Conversion& conversion) {
    entity = converted;
    if (cache) {
        auto& system = world.GetSystem<HybridConvertToEntitySystem>();
        for (const auto& object : cache->stopEntities) {
            // An object may have been destroyed since Awake, which leaves its handle empty.
            if (object) system.AddToBeDestroyed(conversion.PrimaryEntity(*object));
        }
        world.Add<HybridActivationSyncTag>(entity);
    }
    HandleHybridHierarchy(world);
    MarkDefaultConversion(true);
}

void HybridConvertToEntity::HandleHybridHierarchy(World& world) const {
    world.AddCompanion(entity, Owner());
    for (const auto& component : Owner().Components()) {
        const bool excluded = std::ranges::count(excludeComponents, Handle<Component>(*component)) > 0;
        // The converting component gets no companion for itself either.
        if (component.get() != this && !excluded) world.AddCompanion(entity, *component);
    }
}

void HybridConvertToEntitySystem::OnUpdate() {
    if (toBeConverted.empty()) return;
    // The queue is emptied before the loop, so a root that wakes during a conversion waits for the
    // next update and does not disturb the iteration.
    for (const auto& root : std::exchange(toBeConverted, {})) {
        // One bad object must not keep the rest of the queue from converting.
        if (root) Log::Guard(typeid(*this), [&] { Conversion::ToEntities(world, root->Owner()); });
    }
    if (toDestroyEntities.empty()) return;

    const auto isStopped = [&](LinkedEntityGroup member) {
        return std::ranges::count(toDestroyEntities, member.value) > 0;
    };
    // The groups are cleaned before the entities are destroyed, so that none is left naming an
    // entity that no longer exists.
    linkedGroups.ForEach([&](DynamicBuffer<LinkedEntityGroup>& group) { group.RemoveIf(isStopped); });
    for (const Entity stopped : std::exchange(toDestroyEntities, {})) world.Destroy(stopped);
}

}  // namespace Ember::Velkor::DOTSCore
