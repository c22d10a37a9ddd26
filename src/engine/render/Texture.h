#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace Ember {

/// A picture that shaders sample. It reaches the graphics card when it is first drawn, so making and changing one
/// needs no GL context. The first row of its pixels lies at v = 0. Main thread only.
class Texture {
public:
    enum class Format {
        Rgba,      ///< Four bytes a pixel, with straight alpha.
        Coverage,  ///< One byte a pixel: white with that alpha. For glyphs.
    };

    /// Clear all over until `Update` fills it.
    Texture(Int2 size, Format format);
    /// A PNG file of that size with its bottom at v = 0. It is decoded when first drawn, and stays smooth drawn small.
    Texture(Int2 size, std::filesystem::path file);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Int2 Size() const { return size; }
    /// Replaces a rectangle with tightly packed rows. Not for a texture made from a file.
    void Update(Int2 corner, Int2 extent, std::span<const uint8_t> rows);
    /// What `Update` has written. Empty for a texture made from a file.
    std::span<const uint8_t> Pixels() const { return pixels; }

    /// For the renderer: uploads what has changed and makes it the context's current texture.
    void Bind() const;

private:
    int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }
    void Allocate() const;
    void UploadFile() const;
    void UploadRows(int first, int end) const;

    Int2 size;
    Format format = Format::Rgba;
    std::filesystem::path file;
    std::vector<uint8_t> pixels;

    mutable unsigned name = 0;
    mutable int context = 0;  ///< The context that `name` belongs to.
    mutable int firstDirtyRow = 0;
    mutable int endDirtyRow = 0;
};

}  // namespace Ember
