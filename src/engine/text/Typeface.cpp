/*
 * Finds an installed font through Fontconfig and turns its characters into advances and coverage
 * pictures through FreeType. `Find` takes the best match, refuses it if it lacks the language, and
 * then opens the library and face that the Typeface owns until it is destroyed. `Draw` sets the
 * pixel size of that face and overwrites its glyph slot. `Advance` works in unscaled font units,
 * so the size last drawn does not affect it.
 */
#include "engine/text/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace Ember {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float subpixels = 64;
constexpr int margin = 1;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* AsFcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

Pattern BestMatch(const char* family, const char* language, FontWeight weight) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, AsFcText(family));
    FcPatternAddString(wanted.get(), FC_LANG, AsFcText(language));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    // Fontconfig settles for the nearest font, so a match proves neither the family nor the
    // language. `Find` therefore asks `Covers` as well.
    return {FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
}

bool Covers(const FcPattern& font, const char* language) {
    FcLangSet* languages = nullptr;
    // A font that lists the language for another territory still passes. The set belongs to the
    // pattern and must not be freed here.
    return FcPatternGetLangSet(&font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, AsFcText(language)) != FcLangDifferentLang;
}

void Stroke(FT_Library library, FT_Glyph& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    // The radius goes in as 64ths, so 1.5 pixels become 96.
    FT_Stroker_Set(stroker, std::lround(radius * subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Passing true destroys the old outline on success and points the caller's `glyph` at the
    // stroke.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

Typeface::Picture WithMargin(const FT_BitmapGlyphRec& glyph) {
    const Int2 inner(glyph.bitmap.width, glyph.bitmap.rows);
    if (inner.x == 0 || inner.y == 0) return {};
    // `top` is the height of the top row above the baseline. For 8 by 12 pixels with a top of 10,
    // the size is 10 by 14 and the lower edge is 10 - 12 - 1 = -3.
    Typeface::Picture picture{inner + 2 * margin, Int2(glyph.left, glyph.top - inner.y) - margin};
    picture.rows.resize(static_cast<size_t>(picture.size.x) * picture.size.y);
    for (int y = 0; y < inner.y; ++y) {
        // Rows in the source are `pitch` bytes apart, which may exceed the width. The border bytes
        // keep the zeros from `resize`.
        std::copy_n(glyph.bitmap.buffer + y * glyph.bitmap.pitch, inner.x,
                    &picture.rows[(y + margin) * picture.size.x + margin]);
    }
    return picture;
}

}  // namespace

std::unique_ptr<Typeface> Typeface::Find(const char* family, const char* language, FontWeight weight) {
    const Pattern font = BestMatch(family, language, weight);
    FcChar8* file = nullptr;
    // `file` points into the pattern, so `font` must live until the face is open.
    if (!font || !Covers(*font, language) || FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return nullptr;
    }
    int index = 0;  // The regional faces share one file.
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);

    // Made before the library is opened, so that each early return below frees what was opened so
    // far.
    std::unique_ptr<Typeface> typeface(new Typeface);
    if (FT_Init_FreeType(&typeface->library) != 0) return nullptr;
    if (FT_New_Face(typeface->library, reinterpret_cast<const char*>(file), index, &typeface->face) != 0)
        return nullptr;
    return FT_IS_SCALABLE(typeface->face) ? std::move(typeface) : nullptr;
}

Typeface::~Typeface() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(library);
}

float Typeface::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        // An advance of 500 units in an em of 1000 gives 0.5. A failed query leaves 0, which is
        // cached like any other result.
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

Typeface::Picture Typeface::Draw(char32_t character, int pixelSize, float strokeRadius) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (strokeRadius > 0) Stroke(library, glyph, strokeRadius);
    // On success the bitmap replaces the outline in `glyph`; the cast below is valid only then.
    // `FT_Done_Glyph` frees whichever of the two is left.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    Picture picture = drawn ? WithMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Picture{};
    FT_Done_Glyph(glyph);
    return picture;
}

}  // namespace Ember
