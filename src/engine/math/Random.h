#pragma once

#include <bit>
#include <cstdint>

namespace Ember {

/// A 32-bit xorshift generator: plain data, cheap enough to make one per entity in a job.
class Random {
public:
    /// A state of 0 would never change, so seed 0 is taken as 1.
    constexpr explicit Random(uint32_t seed = 1) : state(seed ? seed : 1) { NextUInt(); }

    /// Neighbouring indices give unrelated sequences.
    static constexpr Random CreateFromIndex(uint32_t index) { return Random(WangHash(index + 62)); }

    /// The main thread's generator, seeded once at launch. Panels and rules draw from it; jobs must not.
    static Random& Global();

    constexpr uint32_t NextUInt() {
        const uint32_t drawn = state;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return drawn;
    }

    /// In [0, count).
    constexpr int NextInt(int count) { return NextInt(0, count); }

    /// In [min, max); `min` when the two are equal.
    constexpr int NextInt(int min, int max) {
        const uint64_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
        return static_cast<int>(static_cast<uint32_t>(min) + static_cast<uint32_t>((NextUInt() * span) >> 32));
    }

    /// In [0, 1).
    constexpr float NextFloat() { return std::bit_cast<float>(0x3F800000u | (NextUInt() >> 9)) - 1; }
    constexpr float NextFloat(float min, float max) { return min + NextFloat() * (max - min); }

private:
    static constexpr uint32_t WangHash(uint32_t n) {
        n = (n ^ 61u) ^ (n >> 16);
        n *= 9u;
        n ^= n >> 4;
        n *= 0x27D4EB2Du;
        return n ^ (n >> 15);
    }

    uint32_t state;
};

inline Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace Ember
