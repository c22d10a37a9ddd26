/*
 * Moves pictures between PNG files and a tightly packed array of pixels by way of SDL surfaces.
 * Reading converts whatever format was loaded to four bytes a pixel and copies it; writing lends
 * the bitmap's own memory to a surface. A failure in either throws with SDL's last error in the
 * message.
 */
#include "engine/render/Bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace Ember {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int bitsPerPixel = 32;

[[noreturn]] void Fail(const std::string& action, const std::filesystem::path& file) {
    throw std::runtime_error("cannot " + action + ' ' + file.string() + ": " + SDL_GetError());
}

// Bytes from one row to the next, without padding: 100 pixels take 400.
int Pitch(const Bitmap& bitmap) {
    return bitmap.size.x * static_cast<int>(sizeof(Bitmap::Pixel));
}

}  // namespace

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion is finished before `reset` frees the old surface. If it fails, the
        // surface becomes null, which the check below catches.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) Fail("read", file);

    Bitmap bitmap({surface->w, surface->h});
    // The formats are the same, but a surface may pad its rows, so the two pitches can differ and
    // one block copy would not do.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), Pitch(bitmap));
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    // SDL's surfaces have no read-only kind; saving leaves the pixels alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y,
                                                             bitsPerPixel, Pitch(*this), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

void Bitmap::FlipVertically() {
    // Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays. Going on past the half
    // would swap them back.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
}

}  // namespace Ember
