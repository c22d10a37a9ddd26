/*
 * Packs pictures left to right onto shelves stacked down a page, and opens another page when no
 * shelf has room. Only the last page in use is filled; `shelves` describes that page alone, so the
 * space left on earlier ones is given up.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/base/Require.h"

namespace Ember {
namespace {

/// Shelf heights are multiples of this, so that glyphs of nearly one size share a shelf.
constexpr int shelfStep = 8;

}  // namespace

GlyphAtlas::Place GlyphAtlas::Add(Int2 size, std::span<const uint8_t> rows) {
    Require(size.x <= pageSize && size.y <= pageSize, "a glyph fits on a page of the atlas");
    // Must come before the page is looked up, because it may open a new one.
    Shelf& shelf = ShelfFor(size);
    const Int2 corner(shelf.used, shelf.y);
    shelf.used += size.x;

    Texture& page = *pages[pagesInUse - 1];
    page.Update(corner, size, rows);
    const Vec2 topLeft = Vec2(corner) / float{pageSize};
    const Vec2 bottomRight = Vec2(corner + size) / float{pageSize};
    // The first corner is the picture's lower left. Rows are stored top first, so that corner has
    // the larger v.
    return {&page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(Int2 size) {
    // Rounds up to a multiple of 8: 20 becomes 24, and 24 stays.
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + size.x <= pageSize) return shelf;
    }
    // With no shelves the page counts as full, which makes the first picture open a page.
    const int y = shelves.empty() ? pageSize : shelves.back().y + shelves.back().height;
    if (y + height <= pageSize) return shelves.emplace_back(Shelf{y, height, 0});

    // After Clear the count runs again through textures that already exist; one is created only
    // beyond them.
    if (++pagesInUse > std::ssize(pages)) {
        pages.push_back(std::make_unique<Texture>(Int2(pageSize), Texture::Format::Coverage));
    }
    shelves.clear();
    return shelves.emplace_back(Shelf{0, height, 0});
}

void GlyphAtlas::Clear() {
    pagesInUse = 0;
    shelves.clear();
}

}  // namespace Ember
