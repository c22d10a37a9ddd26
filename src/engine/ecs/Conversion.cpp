/*
 * Walks a tree of scene objects twice: first it creates an entity for each object, then it calls
 * the authoring components' `Convert`, which can thus look up entities further down the tree. The
 * scene components only queue work from `Awake`; `OnUpdate` carries it out, streaming sections
 * first and then emptying the queue of waiting roots.
 */
#include "engine/ecs/Conversion.h"

#include "engine/ecs/Transforms.h"

namespace Ember {
namespace {

SceneConversionSystem& DefaultConversionSystem() {
    Require(World::Default() != nullptr, "there is a default world to convert into");
    return World::Default()->GetSystem<SceneConversionSystem>();
}

}  // namespace

Entity Conversion::ToEntities(World& world, SceneObject& root) {
    return Conversion(world, false).Run(root);
}

Entity Conversion::ToPrefab(World& world, SceneObject& root) {
    return Conversion(world, true).Run(root);
}

Entity Conversion::PrimaryEntity(const SceneObject& object) const {
    const auto found = std::ranges::find(converted, &object, [](const auto& pair) { return pair.first; });
    return found == converted.end() ? Entity{} : found->second;
}

Entity Conversion::Run(SceneObject& root) {
    // The root's own active flag is not consulted, so a section's patterns, which
    // `SubScene::Awake` switches off, still become enabled entities.
    CreateEntities(root, {}, false);
    const Entity rootEntity = converted.front().second;
    if (converted.size() > 1) {
        // Linked before any `Convert` runs, so that the `Destroy` below reaches the whole tree if
        // one throws.
        auto& group = world.AddBuffer<LinkedEntityGroup>(rootEntity);
        for (const auto& [object, entity] : converted) group.Add({entity});
    }
    try {
        for (const auto& [object, entity] : converted) {
            for (size_t i = 0; i < object->Components().size(); ++i) {
                auto* authoring = dynamic_cast<IConvertToEntity*>(object->Components()[i].get());
                // An earlier `Convert` may have destroyed this entity.
                if (authoring && world.IsAlive(entity)) authoring->Convert(entity, world, *this);
            }
        }
    } catch (...) {
        world.Destroy(rootEntity);  // No half-made entities stay behind.
        throw;
    }
    return rootEntity;
}

void Conversion::CreateEntities(SceneObject& object, Entity parent, bool disabled) {
    // A root has no `Parent` to be relative to, so it takes its world position and rotation; a
    // child keeps its local ones.
    const Entity entity =
        world.Create(Translation{parent ? object.localPosition : object.Position()},
                     Rotation{parent ? object.localRotation : object.Rotation()}, LocalToWorld{object.LocalToWorld()});
    if (prefab) world.Add<Prefab>(entity);
    if (disabled) world.Add<Disabled>(entity);
    if (parent) world.Add(entity, Parent{parent});
    if (object.localScale != Vec3(1)) world.Add(entity, NonUniformScale{object.localScale});
    converted.emplace_back(&object, entity);
    // `disabled` is handed down, so an object that is on below one that is off is disabled too.
    for (SceneObject* child : object.Children()) CreateEntities(*child, entity, disabled || !child->ActiveSelf());
}

void CopyTransformToEntity::Convert(Entity entity, World& world, Conversion&) {
    world.Add<CopyTransformFromSceneObject>(entity);
    world.AddCompanion(entity, Owner());
}

void ConvertToEntity::Awake() {
    DefaultConversionSystem().Enqueue(*this);
}

void SubScene::Awake() {
    for (SceneObject* pattern : Owner().Children()) pattern->SetActive(false);
    DefaultConversionSystem().Watch(*this);
}

void SceneConversionSystem::OnUpdate() {
    for (Section& section : sections) Stream(section);
    // Comes after the streaming, since a section whose source is gone still has roots to destroy.
    std::erase_if(sections, [](const Section& section) { return !section.source; });

    while (!waiting.empty()) {
        const Handle<ConvertToEntity> root = waiting.front();
        waiting.erase(waiting.begin());
        if (!root) continue;
        root->Owner().Destroy();
        Conversion::ToEntities(world, root->Owner());
    }
}

void SceneConversionSystem::Stream(Section& section) {
    if (!section.source || !section.source->IsRunning()) {
        for (const Entity root : section.roots) world.Destroy(root);
        // Empty `roots` stands for a section that is not loaded, so clearing them lets it be
        // converted again once its source runs.
        section.roots.clear();
    } else if (section.roots.empty()) {
        for (SceneObject* pattern : section.source->Owner().Children())
            section.roots.push_back(Conversion::ToEntities(world, *pattern));
    }
}

}  // namespace Ember
