#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace Ember {

/// Packs small pictures onto shelves, in as many textures as they need.
class GlyphAtlas {
public:
    static constexpr int pageSize = 2048;

    struct Place {
        const Texture* texture;
        Rect uv;
    };

    /// Takes tightly packed rows of coverage, the top one first. Requires that they fit on a page.
    Place Add(Int2 size, std::span<const uint8_t> rows);
    int PagesInUse() const { return pagesInUse; }
    /// Forgets every picture. The textures stay, to be written over.
    void Clear();

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Shelf& ShelfFor(Int2 size);

    std::vector<std::unique_ptr<Texture>> pages;
    int pagesInUse = 0;
    std::vector<Shelf> shelves;  ///< Of the page being filled.
};

}  // namespace Ember
