#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ecs/EntityManager.h"

namespace Ember {

/// Changes to the world, recorded now from any worker and carried out later on the main thread: by sort key, and
/// within one key in the order they were recorded. Its storage is reused, so a steady frame allocates nothing.
class CommandBuffer {
public:
    CommandBuffer();
    ~CommandBuffer();
    CommandBuffer(const CommandBuffer&) = delete;

    void Playback(EntityManager& entities);

private:
    friend class CommandWriter;
    friend class CommandQueue;

    struct Command {
        int sortKey;
        uint32_t sequence;
        uint64_t epoch;
        void* action;
        /// Runs the action when there is a world, and destroys it either way.
        void (*finish)(void* action, EntityManager* entities, CommandBuffer& buffer);
    };
    /// One worker's share.
    struct Stream;

    template <class Action>
    void Record(int sortKey, Action action) {
        static_assert(sizeof(Action) <= blockSize && alignof(Action) <= alignof(std::max_align_t));
        const auto finish = [](void* stored, EntityManager* entities, CommandBuffer& buffer) {
            Action local = std::move(*static_cast<Action*>(stored));
            std::destroy_at(static_cast<Action*>(stored));
            if (entities) local(*entities, buffer);
        };
        new (Append(sortKey, sizeof(Action), finish)) Action(std::move(action));
    }
    void* Append(int sortKey, size_t actionSize, decltype(Command::finish) finish);
    void Finish(EntityManager* entities);

    /// Placeholders have negative indices; their version is the stream that promised them.
    Entity Promise();
    void Fulfil(Entity placeholder, Entity entity);
    Entity Resolve(Entity entity) const;
    template <class T>
    T Resolved(T value) const {
        if constexpr (RefersToEntities<T>) value.RemapEntities([this](Entity entity) { return Resolve(entity); });
        return value;
    }

    static constexpr size_t blockSize = 16 * 1024;

    std::vector<Stream> streams;
    std::vector<Command> merged;
};

/// Records into a command buffer under one sort key; pass it by value. A command is dropped if by playback its entity
/// is gone, or lacks the component to change. The entities returned are placeholders, good only for later commands of
/// the same buffer and for the fields of components that have `RemapEntities`.
class CommandWriter {
public:
    explicit CommandWriter(CommandBuffer& buffer, int sortKey = 0) : buffer(&buffer), sortKey(sortKey) {}

    /// Takes what `EntityManager::Create` takes: components, optionally after an archetype.
    template <class... Ts>
    Entity Create(Ts... components) const {
        const Entity placeholder = buffer->Promise();
        buffer->Record(sortKey, [=](EntityManager& entities, CommandBuffer& self) {
            self.Fulfil(placeholder, entities.Create(self.Resolved(components)...));
        });
        return placeholder;
    }
    Entity Instantiate(Entity original) const;
    void Destroy(Entity entity) const;

    template <class T>
    void Add(Entity entity, T value = {}) const {
        OnEntity(entity, [value](EntityManager& entities, CommandBuffer& self, Entity target) {
            if (entities.IsAlive(target)) entities.Add(target, self.Resolved(value));
        });
    }
    template <class T>
    void Set(Entity entity, T value) const {
        OnEntity(entity, [value](EntityManager& entities, CommandBuffer& self, Entity target) {
            if (T* component = entities.TryGet<T>(target)) *component = self.Resolved(value);
        });
    }
    template <class T>
    void Remove(Entity entity) const {
        Run(entity, [](EntityManager& entities, Entity target) { entities.Remove<T>(target); });
    }
    template <class T>
    void AppendToBuffer(Entity entity, T element) const {
        OnEntity(entity, [element](EntityManager& entities, CommandBuffer& self, Entity target) {
            if (auto* elements = entities.TryGet<DynamicBuffer<T>>(target)) elements->Add(self.Resolved(element));
        });
    }

    /// Calls `change(T&)` on the component as it is at playback, so that several changes to one all count.
    template <class T, class Change>
    void Modify(Entity entity, Change change) const {
        Run(entity, [change](EntityManager& entities, Entity target) {
            if (T* component = entities.TryGet<T>(target)) change(*component);
        });
    }
    /// Calls `action(EntityManager&, Entity)` at playback, with the real entity for a placeholder. Capture by value.
    template <class Action>
    void Run(Entity entity, Action action) const {
        OnEntity(entity,
                 [action](EntityManager& entities, CommandBuffer&, Entity target) { action(entities, target); });
    }

private:
    template <class Action>
    void OnEntity(Entity entity, Action action) const {
        buffer->Record(sortKey, [entity, action = std::move(action)](EntityManager& entities, CommandBuffer& self) {
            if (const Entity target = self.Resolve(entity); entities.Exists(target)) action(entities, self, target);
        });
    }

    CommandBuffer* buffer;
    int sortKey;
};

/// Lets the items of a job record into one buffer: `commands.At(index).Destroy(entity)`.
/// With each item's own index as its key, playback is the same for any number of workers.
class ParallelWriter {
public:
    explicit ParallelWriter(CommandBuffer& buffer) : buffer(&buffer) {}

    CommandWriter At(int sortKey) const { return CommandWriter(*buffer, sortKey); }

private:
    CommandBuffer* buffer;
};

/// The command buffers waiting for one point of the frame, where they play back in the order they were asked for.
/// Ask on the main thread; a writer is good until that playback.
class CommandQueue {
public:
    CommandWriter CreateCommandBuffer() { return CommandWriter(Acquire()); }
    ParallelWriter CreateParallelWriter() { return ParallelWriter(Acquire()); }

    void Playback(EntityManager& entities);
    /// Drops all that is waiting.
    void Discard();

private:
    CommandBuffer& Acquire();

    std::vector<std::unique_ptr<CommandBuffer>> buffers;
    size_t used = 0;
};

}  // namespace Ember
