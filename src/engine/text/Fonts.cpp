/*
 * Finds the system typeface for the current region and weight, and caches its glyphs as pictures
 * in a shared atlas. Rasterise packs everything that affects a picture into one key and draws only
 * when that key is new. Glyphs hold places in the atlas, so BeginFrame empties both together,
 * before the frame's first Rasterise.
 */
#include "engine/text/Fonts.h"

#include <array>
#include <optional>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace Ember::Fonts {
namespace {

struct RegionalFont {
    const char* family;
    const char* language;
};

/// In the order of `Region`.
constexpr std::array<RegionalFont, 4> regionalFonts{{{"Noto Sans CJK SC", "zh-cn"},
                                                     {"Noto Sans CJK TC", "zh-tw"},
                                                     {"Noto Sans CJK JP", "ja"},
                                                     {"Noto Sans CJK KR", "ko"}}};
constexpr int weightCount = 2;
constexpr int maxPixelSize = 320;
/// Strokes are told apart to this fraction of a pixel.
constexpr float strokeSteps = 4;
/// Resizing the window leaves glyphs of every size behind; past this many pages they are all drawn afresh.
constexpr int maxPages = 3;

struct Cache {
    // An empty optional means not yet searched, a null pointer inside it searched and not found,
    // so a failed search is not repeated.
    std::array<std::optional<std::unique_ptr<Typeface>>, regionalFonts.size() * weightCount> faces;
    std::unordered_map<uint64_t, Glyph> glyphs;
    GlyphAtlas atlas;
};

Region region = Region::SimplifiedChinese;

Cache& TheCache() {
    static Cache cache;
    return cache;
}

size_t FaceIndex(FontWeight weight) {
    // Regions come in pairs of weights: Korean Regular is 3 * 2 + 1 = 7, the last of the 8 slots.
    return static_cast<size_t>(region) * weightCount + static_cast<size_t>(weight);
}

Typeface* Face(FontWeight weight) {
    auto& face = TheCache().faces[FaceIndex(weight)];
    const RegionalFont& font = regionalFonts[static_cast<size_t>(region)];
    if (!face) face = Typeface::Find(font.family, font.language, weight);
    return face->get();
}

Glyph AddToAtlas(const Typeface::Picture& picture, int pixelSize) {
    if (picture.rows.empty()) return {};
    const GlyphAtlas::Place place = TheCache().atlas.Add(picture.size, picture.rows);
    const auto em = static_cast<float>(pixelSize);
    // Dividing by the pixel size makes the box independent of it: a picture 20 wide that begins at
    // 2 spans 0.05 to 0.55 at size 40.
    return {place.texture, place.uv, {Vec2(picture.lowerLeft) / em, Vec2(picture.lowerLeft + picture.size) / em}};
}

}  // namespace

std::string_view Problem() {
    return Face(FontWeight::Bold) ? "" : "No font with Chinese characters was found: install fonts-noto-cjk.";
}

void SetRegion(Region value) {
    // Nothing is cleared: the region is part of each glyph's key through FaceIndex, so glyphs of
    // both regions can coexist.
    region = value;
}

Region CurrentRegion() {
    return region;
}

float Advance(char32_t character, FontWeight weight) {
    Typeface* face = Face(weight);
    return face ? face->Advance(character) : 0;
}

const Glyph& Rasterise(char32_t character, FontWeight weight, int pixelSize, float outline) {
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    // Counted in quarter pixels and rounded up, so an outline above 0 never vanishes: 0.1 at size
    // 32 gives 12.8, hence 13, which is drawn as 3.25 pixels.
    const float stroke = std::ceil(std::clamp(outline, 0.f, 1.f) * static_cast<float>(pixelSize) * strokeSteps);
    // The character takes the low 32 bits, the size and the stroke 12 bits each, and the face the
    // top 8. The clamps keep the fields apart: the size is at most 320 and the stroke 320 * 4 =
    // 1280, both below 4096. Raising `maxPixelSize` or `strokeSteps` must respect that.
    const uint64_t key = FaceIndex(weight) << 56 | static_cast<uint64_t>(stroke) << 44 |
                         static_cast<uint64_t>(pixelSize) << 32 | character;
    // The entry exists before anything is drawn, so blanks and characters without a face are
    // remembered as empty glyphs. References into the map survive later insertions, but not the
    // clearing in BeginFrame.
    const auto [entry, isNew] = TheCache().glyphs.try_emplace(key);
    if (Typeface* face = isNew ? Face(weight) : nullptr) {
        entry->second = AddToAtlas(face->Draw(character, pixelSize, stroke / strokeSteps), pixelSize);
    }
    return entry->second;
}

void BeginFrame() {
    Cache& cache = TheCache();
    if (cache.atlas.PagesInUse() <= maxPages) return;
    cache.glyphs.clear();
    cache.atlas.Clear();
}

}  // namespace Ember::Fonts
