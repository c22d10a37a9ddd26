#include "engine/ecs/CommandBuffer.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/jobs/Jobs.h"

namespace Ember {

// A cache line apart from its neighbours, which other workers write.
struct alignas(64) CommandBuffer::Stream {
    std::vector<Command> commands;
    std::vector<Entity> promised;
    // Actions lie in fixed blocks, because they need not survive being moved as bytes.
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    size_t bytesUsed = 0;

    void* Allocate(size_t size) {
        constexpr size_t alignment = alignof(std::max_align_t);
        size = (size + alignment - 1) / alignment * alignment;
        if (const size_t left = blockSize - bytesUsed % blockSize; size > left) bytesUsed += left;
        if (bytesUsed / blockSize == blocks.size())
            blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize));
        void* place = blocks[bytesUsed / blockSize].get() + bytesUsed % blockSize;
        bytesUsed += size;
        return place;
    }
};

CommandBuffer::CommandBuffer() : streams(Jobs::WorkerCount()) {}

CommandBuffer::~CommandBuffer() {
    Finish(nullptr);
}

void* CommandBuffer::Append(int sortKey, size_t actionSize, decltype(Command::finish) finish) {
    Stream& stream = streams.at(Jobs::WorkerIndex());
    const auto sequence = static_cast<uint32_t>(stream.commands.size());
    stream.commands.push_back({sortKey, sequence, Jobs::Epoch(), stream.Allocate(actionSize), finish});
    return stream.commands.back().action;
}

void CommandBuffer::Playback(EntityManager& entities) {
    Finish(&entities);
}

void CommandBuffer::Finish(EntityManager* entities) {
    for (const Stream& stream : streams) merged.insert(merged.end(), stream.commands.begin(), stream.commands.end());
    const auto order = [](const Command& command) {
        return std::tuple(command.sortKey, command.epoch, command.sequence);
    };
    if (!std::ranges::is_sorted(merged, {}, order)) std::ranges::sort(merged, {}, order);

    for (const Command& command : merged) {
        Log::Guard(typeid(*this), [&] { command.finish(command.action, entities, *this); });
    }

    merged.clear();
    for (Stream& stream : streams) {
        stream.commands.clear();
        stream.promised.clear();
        stream.bytesUsed = 0;
    }
}

Entity CommandBuffer::Promise() {
    const int worker = Jobs::WorkerIndex();
    auto& promised = streams.at(worker).promised;
    promised.emplace_back();
    return {-static_cast<int32_t>(promised.size()), worker};
}

void CommandBuffer::Fulfil(Entity placeholder, Entity entity) {
    streams[placeholder.version].promised[-placeholder.index - 1] = entity;
}

Entity CommandBuffer::Resolve(Entity entity) const {
    return entity.index < 0 ? streams.at(entity.version).promised.at(-entity.index - 1) : entity;
}

Entity CommandWriter::Instantiate(Entity original) const {
    const Entity placeholder = buffer->Promise();
    OnEntity(original, [placeholder](EntityManager& entities, CommandBuffer& self, Entity source) {
        if (entities.IsAlive(source)) self.Fulfil(placeholder, entities.Instantiate(source));
    });
    return placeholder;
}

void CommandWriter::Destroy(Entity entity) const {
    Run(entity, [](EntityManager& entities, Entity target) { entities.Destroy(target); });
}

CommandBuffer& CommandQueue::Acquire() {
    if (used == buffers.size()) buffers.push_back(std::make_unique<CommandBuffer>());
    CommandBuffer& buffer = *buffers[used++];
    buffer.streams.resize(Jobs::WorkerCount());
    return buffer;
}

void CommandQueue::Playback(EntityManager& entities) {
    for (size_t i = 0; i < used; ++i) buffers[i]->Playback(entities);
    used = 0;
}

void CommandQueue::Discard() {
    for (size_t i = 0; i < used; ++i) buffers[i]->Finish(nullptr);
    used = 0;
}

}  // namespace Ember
