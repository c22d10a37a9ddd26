#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/text/TextStyle.h"

namespace Ember {

class Texture;

/// The game's one font family, found among the system's fonts. Main thread only; needs no GL context.
namespace Fonts {

/// Chinese characters are drawn differently in each of these.
enum class Region { SimplifiedChinese, TraditionalChinese, Japanese, Korean };

/// Empty when text can be drawn; otherwise a sentence that tells the player what to install.
std::string_view Problem();

void SetRegion(Region region);
Region CurrentRegion();

/// How far the pen moves, as a fraction of the font size.
float Advance(char32_t character, FontWeight weight);

/// A glyph's picture in the atlas: white, with its shape in the alpha channel.
struct Glyph {
    const Texture* texture = nullptr;  ///< Null for a blank.
    Rect uv;
    Rect box;  ///< Around the pen on the baseline, as fractions of the font size.
};

/// Rasterises the glyph on first use: its body, or with `outline` above 0 a stroke that far to either side of its
/// edge, as a fraction of the size. Valid until the end of the frame.
const Glyph& Rasterise(char32_t character, FontWeight weight, int pixelSize, float outline = 0);

/// Empties the atlas once it has grown large. Only the frame loop calls this.
void BeginFrame();

}  // namespace Fonts
}  // namespace Ember
