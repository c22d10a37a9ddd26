/*
 * Keeps a list inside the component while it is short and in a heap vector once it is not. Whether
 * `spilled` is empty decides which of the two is live, and `begin` and `Length` make that choice
 * for the other methods. Growth goes through `Add`, which does the switch, and shrinking through
 * `Resize`.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Require.h"
#include "engine/ecs/Entity.h"

namespace Ember {

/// How many elements lie in the entity itself: `T::inlineCapacity`, or what fits in 128 bytes.
template <class T>
constexpr int InlineCapacityOf() {
    if constexpr (requires { T::inlineCapacity; }) {
        return T::inlineCapacity;
    } else {
        // An element of 8 bytes, such as `Entity`, gives 16; one larger than 128 gives 1 rather
        // than 0.
        return std::max<int>(1, 128 / sizeof(T));
    }
}

/// A component that is a list of plain elements. It allocates only once it outgrows its inline capacity.
template <class T>
class DynamicBuffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    DynamicBuffer() = default;
    DynamicBuffer(std::initializer_list<T> elements) {
        for (const T& element : elements) Add(element);
    }

    int Length() const { return spilled.empty() ? inlineLength : static_cast<int>(spilled.size()); }
    bool IsEmpty() const { return Length() == 0; }

    T* begin() { return spilled.empty() ? inlined : spilled.data(); }
    T* end() { return begin() + Length(); }
    const T* begin() const { return spilled.empty() ? inlined : spilled.data(); }
    const T* end() const { return begin() + Length(); }

    T& operator[](int index) { return begin()[Checked(index)]; }
    const T& operator[](int index) const { return begin()[Checked(index)]; }

    // By value, so that an element of this same buffer can be added even if the vector
    // reallocates.
    void Add(T element) {
        if (spilled.empty() && inlineLength < capacity) {
            inlined[inlineLength++] = element;
            return;
        }
        // With a capacity of 4, the fifth element takes the four inlined ones along and
        // `inlineLength` drops to 0.
        if (spilled.empty()) spilled.assign(inlined, inlined + std::exchange(inlineLength, 0));
        spilled.push_back(element);
    }

    /// Keeps the order of the rest.
    void RemoveAt(int index) {
        std::shift_left(begin() + Checked(index), end(), 1);
        Resize(Length() - 1);
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        Resize(static_cast<int>(std::remove_if(begin(), end(), predicate) - begin()));
    }

    void Resize(int length) {
        while (Length() < length) Add(T{});
        // Tested after the loop, which may itself have spilled. A spilled buffer cut to a few
        // elements stays in the vector; cut to 0, it is inline again.
        if (spilled.empty()) {
            inlineLength = length;
        } else {
            spilled.resize(length);
        }
    }

    void Clear() { Resize(0); }

    void RemapEntities(EntityMap map) requires RefersToEntities<T> {
        for (T& element : *this) element.RemapEntities(map);
    }

private:
    static constexpr int capacity = InlineCapacityOf<T>();

    int Checked(int index) const {
        Require(index >= 0 && index < Length(), "the index lies inside the buffer");
        return index;
    }

    std::vector<T> spilled;  ///< Holds every element, or none.
    int inlineLength = 0;
    T inlined[capacity]{};
};

}  // namespace Ember
