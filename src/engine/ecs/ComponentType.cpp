#include "engine/ecs/ComponentType.h"

#include <array>
#include <mutex>

#include "engine/base/Require.h"

namespace Ember {
namespace {

// A job may be the first to name a type.
std::recursive_mutex registryMutex;
std::array<ComponentType, maxComponentTypes> registry;
int registered = 0;

}  // namespace

const ComponentType& ComponentType::ById(int id) {
    return registry.at(id);
}

const ComponentType& ComponentType::Register(const ComponentType& description) {
    const std::scoped_lock lock(registryMutex);
    Require(registered < maxComponentTypes, "the component types fit in maxComponentTypes");
    ComponentType& type = registry[registered] = description;
    type.id = registered++;
    return type;
}

const ComponentType& ComponentType::OfCompanion(const std::type_info& sceneClass) {
    const std::scoped_lock lock(registryMutex);
    for (int id = 0; id < registered; ++id) {
        if (*registry[id].info == sceneClass) return registry[id];
    }
    // Every companion is an ObjectId and nothing more, whatever its class.
    ComponentType description = Describe<ObjectId>();
    description.info = &sceneClass;
    return Register(description);
}

}  // namespace Ember
