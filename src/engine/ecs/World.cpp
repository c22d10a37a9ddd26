/*
 * Owns the systems and looks them up by exact class. Installing adopts each one into `systems` and
 * `systemByType`, then runs the creation callbacks. The map's raw pointers survive growth of the
 * vector because each system has its own allocation.
 */
#include "engine/ecs/World.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/ecs/System.h"

namespace Ember {
namespace {

World* defaultWorld = nullptr;

}  // namespace

World* World::Default() {
    return defaultWorld;
}

World& World::CreateDefault() {
    Require(!defaultWorld, "there is no default world yet");
    return *(defaultWorld = new World);
}

void World::DestroyDefault() {
    // The pointer is cleared before the deletion starts, so `Default()` already gives null while
    // the systems shut down.
    delete std::exchange(defaultWorld, nullptr);
}

World::World() = default;

World::~World() {
    // All systems shut down before the first is freed, so a callback can still reach the others.
    for (auto system = systems.rbegin(); system != systems.rend(); ++system) (*system)->Shutdown();
    while (!systems.empty()) systems.pop_back();
}

System& World::Adopt(std::unique_ptr<System> system) {
    System& adopted = *systems.emplace_back(std::move(system));
    Require(systemByType.emplace(typeid(adopted), &adopted).second, "a system is installed once");
    return adopted;
}

void World::CreateSystemsFrom(size_t first) {
    for (size_t i = first; i < systems.size(); ++i) {
        System& system = *systems[i];
        // Guarded one by one, so a throwing `OnCreate` does not keep later systems from theirs.
        Log::Guard(typeid(system), [&] { system.OnCreate(); });
    }
}

System* World::FindSystem(const std::type_info& type) const {
    const auto found = systemByType.find(type);
    return found == systemByType.end() ? nullptr : found->second;
}

System& World::GetSystem(const std::type_info& type) const {
    System* system = FindSystem(type);
    if (!system) FailPrecondition(TypeName(type) + " is installed");
    return *system;
}

void World::Update(const std::type_info& type) {
    if (System* system = FindSystem(type)) system->Update();
}

}  // namespace Ember
