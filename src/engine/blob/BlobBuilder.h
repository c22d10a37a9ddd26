#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/blob/Blob.h"

namespace Ember {

/// Lays out a blob. Records start as zero bytes and stay where they are, so fill them in place, in any order.
///
///     BlobBuilder builder;
///     auto& root = builder.ConstructRoot<Bestiary>();
///     std::span<Beast> beasts = builder.Allocate(root.beasts, 2);
///     builder.Assign(beasts[0].dropIds, dropIds);
///     auto blob = Blob<Bestiary>::Parse(builder.Serialize(), "bestiary");
class BlobBuilder {
public:
    template <class Root>
    Root& ConstructRoot() {
        Require(blocks.empty(), "the root comes first, and once");
        return *Append<Root>(1);
    }

    /// `array` is a field of a record that this builder gave out.
    template <class T>
    std::span<T> Allocate(BlobArray<T>& array, size_t count) {
        const size_t field = PositionOf(&array);
        T* elements = Append<T>(count);
        array.offset = count == 0 ? 0 : static_cast<int32_t>(blocks.back().position - field);
        array.count = static_cast<int32_t>(count);
        return {elements, count};
    }

    template <class T, std::ranges::sized_range Values>
    void Assign(BlobArray<T>& array, const Values& values) {
        std::ranges::copy(values, Allocate(array, std::ranges::size(values)).begin());
    }

    /// The contents of a blob file: header, then payload.
    std::string Serialize() const;

private:
    struct Block {
        size_t position;  ///< In the payload.
        std::vector<std::byte> bytes;
    };

    template <class T>
    T* Append(size_t count) {
        static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= blobAlignment);
        return reinterpret_cast<T*>(AppendBytes(count * sizeof(T), alignof(T)));
    }
    std::byte* AppendBytes(size_t size, size_t alignment);
    size_t PositionOf(const void* field) const;
    size_t PayloadSize() const;

    std::vector<Block> blocks;
};

}  // namespace Ember
