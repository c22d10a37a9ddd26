#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Math.h"

namespace Ember {

/// Pixels in memory with straight alpha, top row first.
struct Bitmap {
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Pixel&) const = default;
    };

    /// How many times a picture is halved for drawing it small.
    static constexpr int reductions = 2;

    Bitmap() = default;
    explicit Bitmap(Int2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    /// Both throw `std::runtime_error`, naming the file.
    static Bitmap ReadPng(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;

    void FlipVertically();

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    bool operator==(const Bitmap&) const = default;

    Int2 size{0};
    std::vector<Pixel> pixels;
};

}  // namespace Ember
