#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/text/TextStyle.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Ember {

/// One face of a font file.
class Typeface {
public:
    /// Rows of coverage, the top one first, with a clear margin for smooth sampling. Empty for a blank.
    struct Picture {
        Int2 size{0};
        Int2 lowerLeft{0};  ///< From the pen.
        std::vector<uint8_t> rows;
    };

    /// The installed font nearest to the family that covers the language ("zh-cn"), or null when none does.
    static std::unique_ptr<Typeface> Find(const char* family, const char* language, FontWeight weight);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// As a fraction of the font size.
    float Advance(char32_t character);
    /// The glyph's body, or a stroke of that radius in pixels along its edge.
    Picture Draw(char32_t character, int pixelSize, float strokeRadius);

private:
    Typeface() = default;

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace Ember
