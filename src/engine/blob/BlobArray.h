#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/base/Require.h"

namespace Ember {

static_assert(std::endian::native == std::endian::little, "blobs are read in place, and they are little-endian");

/// An array inside a blob: the distance from this field to the first element, and a count.
/// It means something only where it lies, so a record that holds one is passed by reference and never copied.
template <class T>
class BlobArray {
public:
    BlobArray() = default;
    BlobArray(const BlobArray&) = delete;
    BlobArray& operator=(const BlobArray&) = delete;

    int size() const { return count; }
    bool empty() const { return count == 0; }
    bool HasIndex(int index) const { return index >= 0 && index < count; }

    const T* begin() const {
        return empty() ? nullptr : reinterpret_cast<const T*>(reinterpret_cast<const std::byte*>(this) + offset);
    }
    const T* end() const { return begin() + count; }
    const T& operator[](int index) const {
        Require(HasIndex(index), "the index lies inside the blob array");
        return begin()[index];
    }

private:
    friend class BlobBuilder;
    friend class BlobValidator;

    int32_t offset = 0;
    int32_t count = 0;
};

}  // namespace Ember
