#include "engine/blob/BlobBuilder.h"

#include <cstring>

namespace Ember {
namespace {

static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= blobAlignment);

/// 64-bit FNV-1a.
uint64_t Hash(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace

std::string BlobBuilder::Serialize() const {
    std::string payload(PayloadSize(), '\0');
    for (const Block& block : blocks) std::memcpy(&payload[block.position], block.bytes.data(), block.bytes.size());

    const BlobHeader header{.payloadLength = static_cast<int32_t>(payload.size()), .hash = Hash(payload)};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + payload;
}

std::byte* BlobBuilder::AppendBytes(size_t size, size_t alignment) {
    if (size == 0) return nullptr;
    const size_t position = (PayloadSize() + alignment - 1) / alignment * alignment;
    blocks.push_back({position, std::vector<std::byte>(size)});
    return blocks.back().bytes.data();
}

size_t BlobBuilder::PositionOf(const void* field) const {
    const auto address = reinterpret_cast<uintptr_t>(field);
    for (const Block& block : blocks) {
        const uintptr_t inside = address - reinterpret_cast<uintptr_t>(block.bytes.data());
        if (inside < block.bytes.size()) return block.position + inside;
    }
    FailPrecondition("the array lies in a record of this builder");
}

size_t BlobBuilder::PayloadSize() const {
    return blocks.empty() ? 0 : blocks.back().position + blocks.back().bytes.size();
}

}  // namespace Ember
