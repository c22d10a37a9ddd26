/*
 * Stores an entity as a row of the archetype that has exactly its set of components, and finds
 * that row through a slot at the entity's index. Adding or removing a component moves the row to
 * another archetype; `Move` and `Erase` both have to repair the slot of the entity that fills the
 * gap. Operations on a linked group work from the copy that `GroupOf` makes, because such moves
 * invalidate the buffer. Destruction either frees the slot or, if clean-up components remain,
 * leaves the entity marked `Lingering` until `RemoveTypes` takes the last one.
 */
#include "engine/ecs/EntityManager.h"

#include <cstring>

#include "engine/base/TypeName.h"

namespace Ember {
namespace {

/// On what is left of a destroyed entity that had clean-up components.
struct Lingering {};

}  // namespace

EntityManager::EntityManager() : slots(1) {}  // Slot 0 is the null entity's.

void EntityManager::FailAbsent(const std::type_info& component) {
    FailPrecondition("the entity has a " + TypeName(component));
}

void EntityManager::RequireStructuralChangesAllowed() const {
    Require(runningQueries == 0, "no structural change is made inside a query's loop");
}

bool EntityManager::IsAlive(Entity entity) const {
    return Exists(entity) && !Has<Lingering>(entity);
}

Archetype& EntityManager::ArchetypeFor(const ComponentMask& mask) {
    if (const auto known = archetypeByMask.find(mask); known != archetypeByMask.end()) return *known->second;

    // A new archetype counts as a structural change, but looking up a known one is allowed inside
    // a loop.
    RequireStructuralChangesAllowed();
    Archetype& archetype = *archetypes.emplace_back(std::make_unique<Archetype>(mask));
    archetypeByMask[mask] = &archetype;
    // Leaves templates and disabled entities out of the singleton search.
    const bool enabled = (mask & MaskOf<Prefab, Disabled>()).none();
    for (int id = 0; id < maxComponentTypes; ++id) {
        if (!mask[id]) continue;
        cleanupTypes[id] = ComponentType::ById(id).isCleanup;
        if (enabled) enabledArchetypesWith[id].push_back(&archetype);
    }
    return archetype;
}

Entity EntityManager::CreateIn(Archetype& archetype) {
    RequireStructuralChangesAllowed();
    if (vacant.empty()) {
        vacant.push_back(static_cast<int32_t>(slots.size()));
        slots.emplace_back();
    }
    Slot& slot = slots[vacant.back()];
    // The version outlives the slot's entity: if index 5 was last given out with version 1, it
    // returns with version 2, and ids holding 1 no longer match.
    const Entity entity{vacant.back(), ++slot.version};
    vacant.pop_back();
    slot.archetype = &archetype;
    // This `version` is the manager's change counter, not the slot's.
    slot.row = archetype.Append(entity, version);
    return entity;
}

DynamicBuffer<Entity> EntityManager::GroupOf(Entity entity) const {
    DynamicBuffer<Entity> group{entity};
    for (const LinkedEntityGroup& member : ReadBuffer<LinkedEntityGroup>(entity)) {
        if (member.value != entity && IsAlive(member.value)) group.Add(member.value);
    }
    return group;
}

Entity EntityManager::Copy(Entity original) {
    // A copy, because `CreateIn` may grow `slots` and move its elements.
    const Slot source = slots[original.index];
    Archetype& archetype = ArchetypeFor(source.archetype->Mask() & ~(cleanupTypes | MaskOf<Prefab>()));
    const Entity copy = CreateIn(archetype);
    for (const Archetype::Column& column : archetype.Columns()) {
        void* to = column.At(slots[copy.index].row);
        const void* from = source.archetype->Find(column.type->id)->At(source.row);
        if (column.type->assign) {
            column.type->assign(to, from);
        } else {
            std::memcpy(to, from, column.type->size);
        }
    }
    return copy;
}

Entity EntityManager::Instantiate(Entity original) {
    Require(IsAlive(original), "the entity to copy exists");
    const DynamicBuffer<Entity> originals = GroupOf(original);
    DynamicBuffer<Entity> copies;
    for (const Entity member : originals) copies.Add(Copy(member));

    // References within the group go to the copies and others stay: with originals A, B and copies
    // C, D, a reference to A becomes C. The copies are complete by now, so a member can refer to a
    // later one.
    const auto copyOf = [&](Entity entity) {
        const Entity* match = std::ranges::find(originals, entity);
        return match == originals.end() ? entity : copies[static_cast<int>(match - originals.begin())];
    };
    for (const Entity copy : copies) {
        const Slot& slot = slots[copy.index];
        for (const Archetype::Column& column : slot.archetype->Columns()) {
            if (column.type->remapEntities) column.type->remapEntities(column.At(slot.row), copyOf);
        }
    }
    return copies[0];
}

void EntityManager::Destroy(Entity entity) {
    RequireStructuralChangesAllowed();
    if (!IsAlive(entity)) return;
    for (const Entity member : GroupOf(entity)) DestroyOne(member);
}

void EntityManager::DestroyOne(Entity entity) {
    // The group may list a member twice, and the second time it is already destroyed.
    if (!IsAlive(entity)) return;
    const ComponentMask remains = slots[entity.index].archetype->Mask() & cleanupTypes;
    if (remains.any()) {
        Move(entity, remains | MaskOf<Lingering>());
    } else {
        Erase(entity);
    }
}

void EntityManager::Erase(Entity entity) {
    Slot& slot = slots[entity.index];
    Archetype& archetype = *std::exchange(slot.archetype, nullptr);
    archetype.Remove(slot.row);
    RepointRow(archetype, slot.row);
    vacant.push_back(entity.index);
}

// `mask` must differ from the entity's present one, as it does for each caller.
void EntityManager::Move(Entity entity, const ComponentMask& mask) {
    Slot& slot = slots[entity.index];
    Archetype& source = *std::exchange(slot.archetype, &ArchetypeFor(mask));
    const int sourceRow = slot.row;
    slot.row = slot.archetype->Adopt(source, sourceRow, version);
    RepointRow(source, sourceRow);
}

// After row 0 of 3 is removed, the entity from row 2 sits there and its slot must say 0. If the
// last row left, `row` equals the size and nothing moved.
void EntityManager::RepointRow(const Archetype& archetype, int row) {
    if (row < archetype.Size()) slots[archetype.Entities()[row].index].row = row;
}

void EntityManager::SetEnabled(Entity entity, bool enabled) {
    if (!IsAlive(entity)) return;
    for (const Entity member : GroupOf(entity)) enabled ? Remove<Disabled>(member) : Add<Disabled>(member);
}

void EntityManager::AddType(Entity entity, int componentId) {
    RequireStructuralChangesAllowed();
    Require(IsAlive(entity), "the entity that gets a component exists");
    ComponentMask mask = slots[entity.index].archetype->Mask();
    if (!mask[componentId]) Move(entity, mask.set(componentId));
}

void EntityManager::RemoveTypes(Entity entity, const ComponentMask& types) {
    RequireStructuralChangesAllowed();
    // Not `IsAlive`, as clean-up components are removed from lingering entities here.
    const Slot* slot = Locate(entity);
    if (!slot || (slot->archetype->Mask() & types).none()) return;
    const ComponentMask mask = slot->archetype->Mask() & ~types;
    // A living entity that loses its last component is kept, with an empty mask.
    if (mask == MaskOf<Lingering>()) {
        Erase(entity);
    } else {
        Move(entity, mask);
    }
}

void EntityManager::AddCompanion(Entity entity, const Object& object) {
    const int componentId = ComponentType::OfCompanion(typeid(object)).id;
    AddType(entity, componentId);
    *static_cast<ObjectId*>(OpenForWriting(entity, componentId)) = object.Id();
}

Entity EntityManager::FindSingleton(int componentId) {
    Entity found;
    for (const Archetype* archetype : enabledArchetypesWith[componentId]) {
        if (archetype->Size() == 0) continue;
        // Fails for two entities in one archetype as well as for one in each of two.
        if (found || archetype->Size() > 1) {
            FailPrecondition("only one entity has a " + TypeName(*ComponentType::ById(componentId).info));
        }
        found = archetype->Entities().front();
    }
    return found;
}

}  // namespace Ember
