/*
 * Paints one frame of a sprite as a quad and steps that frame over time. `FlipBook` advances a
 * fractional position in `Update`, and `Show` turns it into a frame number written to the
 * `SpriteRenderer` on the same object. `Paint` later reads that number.
 */
#include "engine/render/world/SpriteRenderer.h"

#include "engine/assets/DataNode.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Ember {

void SpriteRenderer::Paint(QuadList& quads) const {
    if (!sprite || color.a <= 0) return;
    const Mat4 placement = Owner().LocalToWorld();
    const Vec2 size = sprite->WorldSize() * Vec2(flipX ? -1 : 1, 1);
    // Columns 0 and 1 are the object's x and y axes with rotation and scale, and column 3 is its
    // position.
    PaintSprite(quads, *sprite, frame, placement[3], placement[0] * size.x, placement[1] * size.y, color);
}

void SpriteRenderer::Load(const DataNode& settings) {
    WorldRenderer::Load(settings);
    settings.Read("sprite", sprite);
    settings.Read("frame", frame);
    settings.Read("color", color);
    settings.Read("flipX", flipX);
}

void FlipBook::Play(int first, int last) {
    if (range == Int2(first, last)) return;
    range = {first, last};
    position = 0;
    Show();
}

void FlipBook::Load(const DataNode& settings) {
    settings.Read("frames", range);
    settings.Read("frameRate", frameRate);
    settings.Read("loop", loop);
}

void FlipBook::OnEnable() {
    position = 0;
    Show();
}

void FlipBook::Update() {
    position += Time().deltaTime * frameRate;
    Show();
}

void FlipBook::Show() const {
    auto* renderer = Owner().Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    // At least 1, so the modulo below never divides by zero. For the range 2 to 9 on a strip of 6
    // frames it is 5 - 2 + 1 = 4; step 5 then shows frame 2 + 1 = 3 when looping, else 2 + 3 = 5.
    const int count = std::max(1, std::min(range.y, renderer->sprite->frames - 1) - range.x + 1);
    const int step = static_cast<int>(position);
    renderer->frame = range.x + (loop ? step % count : std::min(step, count - 1));
}

}  // namespace Ember
