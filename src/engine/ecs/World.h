#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/EntityManager.h"

namespace Ember {

class System;
class SystemGroup;

/// Spells out a system group of class `Head` and its members, systems or further groups, in the order they run.
template <class Head, class... Members>
struct Group {};

/// Entities, and the systems that run over them each frame.
class World : public EntityManager {
public:
    /// The world that the frame loop runs; null until it is made and after it is destroyed.
    static World* Default();
    static World& CreateDefault();
    static void DestroyDefault();

    World();
    /// Destroys the systems, last first, while the entities still exist.
    ~World();

    /// Makes the systems of these `Group`s, then calls each one's `OnCreate`, in the order listed.
    template <class... Groups>
    void Install() {
        const size_t first = systems.size();
        (Make(static_cast<Groups*>(nullptr)), ...);
        CreateSystemsFrom(first);
    }

    /// The system of exactly that class, or null.
    template <class T>
    T* FindSystem() const {
        return static_cast<T*>(FindSystem(typeid(T)));
    }
    /// Requires it to be installed. It lives as long as the world.
    template <class T>
    T& GetSystem() const {
        return static_cast<T&>(GetSystem(typeid(T)));
    }

    /// Updates a system or group, if it is installed.
    template <class T>
    void Update() {
        Update(typeid(T));
    }

    /// The points of the frame at which recorded commands take effect.
    CommandQueue beginInitialization;
    CommandQueue endInitialization;
    CommandQueue beginSimulation;
    CommandQueue endSimulation;
    CommandQueue beginPresentation;

private:
    template <class T>
    T& Make(T*) {
        return static_cast<T&>(Adopt(std::make_unique<T>(*this)));
    }
    template <class Head, class... Members>
    Head& Make(Group<Head, Members...>*) {
        Head& group = Make(static_cast<Head*>(nullptr));
        (group.Append(Make(static_cast<Members*>(nullptr))), ...);
        return group;
    }

    System& Adopt(std::unique_ptr<System> system);
    void CreateSystemsFrom(size_t first);
    System* FindSystem(const std::type_info& type) const;
    System& GetSystem(const std::type_info& type) const;
    void Update(const std::type_info& type);

    std::vector<std::unique_ptr<System>> systems;
    std::unordered_map<std::type_index, System*> systemByType;
};

}  // namespace Ember
