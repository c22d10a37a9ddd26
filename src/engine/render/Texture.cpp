/*
 * Delays all GL work until `Bind`, which creates the texture for the current context if needed and
 * then uploads the rows marked as changed. Textures made in memory keep their pixels with straight
 * alpha, so they can be updated and uploaded again to a new context. Textures from a file keep no
 * pixels here and are decoded on allocation. Colour pixels are premultiplied on their way to the
 * card.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/base/Require.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace Ember {
namespace {

/// The card holds colours multiplied by their alpha, so that filtering never pulls in the colour of clear pixels.
void Premultiply(std::span<uint8_t> rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        if (alpha == 255) continue;
        for (size_t channel = i; channel < i + 3; ++channel) {
            // Adding 127 rounds to nearest: 150 at alpha 100 is 58.8 and becomes 59, where plain
            // division would give 58.
            rgba[channel] = static_cast<uint8_t>((rgba[channel] * alpha + 127) / 255);
        }
    }
}

/// The picture at half the size, each pixel the mean of the four it covers. An odd last row or column is dropped, as
/// the sizes of smaller levels are rounded down.
Bitmap Halved(const Bitmap& picture) {
    Bitmap half(glm::max(picture.size / 2, Int2(1)));
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            // The clamping matters for a side that is already 1 pixel long: both columns are then
            // column 0. With a width of 5, the two new pixels cover columns 0 to 3.
            const int left = std::min(2 * x, picture.size.x - 1), right = std::min(2 * x + 1, picture.size.x - 1);
            const int low = std::min(2 * y, picture.size.y - 1), high = std::min(2 * y + 1, picture.size.y - 1);
            const std::array corners{picture.At(left, low), picture.At(right, low), picture.At(left, high),
                                     picture.At(right, high)};
            const auto mean = [&](uint8_t Bitmap::Pixel::*channel) {
                int sum = 2;  // Rounds to nearest.
                for (const Bitmap::Pixel& corner : corners) sum += corner.*channel;
                return static_cast<uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Bitmap::Pixel::r), mean(&Bitmap::Pixel::g), mean(&Bitmap::Pixel::b),
                             mean(&Bitmap::Pixel::a)};
        }
    }
    return half;
}

}  // namespace

// The vector starts as zeros, which is the clear picture. `BytesPerPixel()` reads the member
// `format`, so `format` must stay declared before `pixels`.
Texture::Texture(Int2 size, Format format)
    : size(size), format(format), pixels(static_cast<size_t>(size.x) * size.y * BytesPerPixel()) {}

Texture::Texture(Int2 size, std::filesystem::path file) : size(size), file(std::move(file)) {}

Texture::~Texture() {
    // Names are numbered by context, so deleting this one under another context could destroy an
    // unrelated texture.
    if (name && context == GraphicsDevice::CurrentContext()) glDeleteTextures(1, &name);
}

void Texture::Update(Int2 corner, Int2 extent, std::span<const uint8_t> rows) {
    const Int2 end = corner + extent;
    const size_t rowBytes = static_cast<size_t>(extent.x) * BytesPerPixel();
    Require(file.empty(), "only a texture made in memory is updated");
    Require(corner.x >= 0 && corner.y >= 0 && end.x <= size.x && end.y <= size.y, "the update lies in the texture");
    Require(rows.size() >= rowBytes * extent.y, "the update has pixels for its whole rectangle");

    for (int y = 0; y < extent.y; ++y) {
        const size_t target = (static_cast<size_t>(corner.y + y) * size.x + corner.x) * BytesPerPixel();
        std::copy_n(rows.data() + y * rowBytes, rowBytes, pixels.data() + target);
    }
    // An empty range has to be replaced, not widened: after `Bind` it starts at 0, and taking the
    // minimum would drag row 0 into every upload. Otherwise the range grows to cover both, so rows
    // 2 to 5 and then 10 to 12 become 2 to 12.
    firstDirtyRow = endDirtyRow > firstDirtyRow ? std::min(firstDirtyRow, corner.y) : corner.y;
    endDirtyRow = std::max(endDirtyRow, end.y);
}

void Texture::Bind() const {
    if (context == GraphicsDevice::CurrentContext()) {
        glBindTexture(GL_TEXTURE_2D, name);
    } else {
        Allocate();
    }
    // Comes after allocation, which marks all rows of a texture made in memory. A texture from a
    // file has an empty range, as `Update` refuses it, so its empty `pixels` are never read.
    if (endDirtyRow > firstDirtyRow) UploadRows(firstDirtyRow, endDirtyRow);
    firstDirtyRow = endDirtyRow = 0;
}

void Texture::Allocate() const {
    // Recorded before any upload, so a file that fails to decode is not tried again at every bind
    // in this context.
    context = GraphicsDevice::CurrentContext();
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!file.empty()) {
        Log::Guard(typeid(*this), [this] { UploadFile(); });
        return;
    }

    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    // GL's default filter expects mipmaps, and this storage has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (format == Format::Coverage) {
        // Copies red into the other channels, so a coverage of 255 reads as opaque white and 0 as
        // clear. That is already premultiplied, which is why `UploadRows` leaves this format
        // alone.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // New storage has no defined content, so every row must be sent, even those that an earlier
    // context had received.
    firstDirtyRow = 0;
    endDirtyRow = size.y;
}

void Texture::UploadFile() const {
    Bitmap bitmap = Bitmap::ReadPng(file);
    bitmap.FlipVertically();
    // Has to precede the halving, since a mean of straight colours would let clear pixels tint
    // their neighbours.
    Premultiply({&bitmap.pixels.front().r, bitmap.pixels.size() * sizeof(Bitmap::Pixel)});
    // The smaller levels are made here: a software rasteriser takes up to tens of milliseconds to make them itself, in
    // the frame in which the picture is first drawn.
    for (int level = 0; level <= Bitmap::reductions; ++level) {
        if (level > 0) bitmap = Halved(bitmap);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
    }
    // Without this limit GL would look for levels down to 1 by 1 and treat the texture as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, Bitmap::reductions);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::UploadRows(int first, int end) const {
    const size_t rowBytes = static_cast<size_t>(size.x) * BytesPerPixel();
    // Works on a copy, because `pixels` must keep straight alpha: premultiplying in place would
    // darken the same rows again at each upload.
    std::vector<uint8_t> rows(pixels.data() + first * rowBytes, pixels.data() + end * rowBytes);
    if (format == Format::Rgba) Premultiply(rows);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, format == Format::Rgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, rows.data());
}

}  // namespace Ember
