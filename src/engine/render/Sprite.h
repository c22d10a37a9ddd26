#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace Ember {

class DataNode;
class Texture;

/// Art is drawn at this many pixels to one world unit, and at one pixel to one canvas unit.
inline constexpr float pixelsPerUnit = 100;

/// A picture in an atlas, or a strip of equal frames. Sprites live as long as the process: hold a plain pointer.
struct Sprite {
    std::string address;  ///< "icons/coin", for art/icons/coin.svg.
    const Texture* texture = nullptr;
    Rect uv;         ///< Of the whole strip; `min` is the picture's lower left corner.
    Vec2 size{0};    ///< Of one frame, in pixels.
    Vec4 border{0};  ///< Nine-slice margins in pixels: left, top, right, bottom.
    int frames = 1;

    /// Null when there is no such picture.
    static const Sprite* Find(std::string_view address);
    /// For pictures that must exist: logs a fault and gives a plain white sprite when this one does not.
    static const Sprite* Get(std::string_view address);
    static const Sprite* White();

    /// The address after its last slash.
    std::string_view Name() const;
    /// Frames outside the strip count as its nearest end.
    Rect FrameUv(int frame) const;
    Vec2 WorldSize() const { return size / pixelsPerUnit; }
};

/// From its address, which must name a picture.
void ReadValue(const DataNode& node, const Sprite*& sprite);

}  // namespace Ember
