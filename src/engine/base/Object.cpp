/*
 * Gives each object an id made of a slot and a generation, and turns ids back into pointers.
 * Construction fills a vacant slot or adds one; expiry empties it and raises its generation, so
 * that older ids stop matching.
 */
#include "engine/base/Object.h"

#include <vector>

#include "engine/base/Require.h"
#include "engine/base/TypeName.h"

namespace Ember {
namespace {

struct Registry {
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots{Slot{}};  // Slot 0 stays empty: it is the default id's.
    std::vector<uint32_t> vacant;
};

// Never destroyed, so that static objects may die in any order.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

Object::Object() {
    auto& [slots, vacant] = TheRegistry();
    if (vacant.empty()) {
        id.slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        id.slot = vacant.back();
        vacant.pop_back();
    }
    slots[id.slot].object = this;
    id.generation = slots[id.slot].generation;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // A second call, such as the destructor's after an early expiry, stops here; otherwise the
    // slot would become vacant twice and two objects would share it.
    if (Resolve(id) != this) return;
    auto& [slots, vacant] = TheRegistry();
    // After the object with slot 5, generation 0 dies, the slot's next tenant gets generation 1,
    // and the old id resolves to null.
    slots[id.slot] = {nullptr, id.generation + 1};
    vacant.push_back(id.slot);
}

Object* Object::Resolve(ObjectId id) {
    const auto& slot = TheRegistry().slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
}

void FailEmptyHandle(const std::type_info& type) {
    FailPrecondition("the handle to a " + TypeName(type) + " is not empty");
}

}  // namespace Ember
