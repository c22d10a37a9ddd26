/*
 * Draws trails whose heads come from the pixels of a texture that others write. SendEvent adds a
 * follower for a pixel, LateUpdate ages its ribbon and extends it through Follow, and Paint tints
 * it by the pixel's age. The texture and the width must be set before the first update after an
 * event, or the new follower ends at once.
 */
#include "engine/render/effects/VisualEffect.h"

#include "engine/base/Require.h"
#include "engine/platform/Clock.h"

namespace Ember {

void VisualEffect::EventAttribute::SetUInt(std::string_view name, uint32_t value) {
    Require(name == pixelAttribute, "the effect's events have that attribute");
    pixel = value;
}

void VisualEffect::SetTexture(std::string_view name, std::shared_ptr<const FloatTexture> texture) {
    Require(name == positionMapProperty, "the effect has that texture property");
    positionMap = std::move(texture);
}

void VisualEffect::SetUInt(std::string_view name, uint32_t value) {
    Require(name == widthProperty, "the effect has that unsigned property");
    width = value;
}

void VisualEffect::SendEvent(std::string_view name, const EventAttribute& attribute) {
    Require(name == startEvent, "the effect has that event");
    // An ended follower stays in the list until its ribbon has run out, so the old trail fades
    // beside the new one.
    for (Follower& follower : followers) follower.ended |= follower.pixel == attribute.pixel;
    followers.push_back({attribute.pixel});
}

int VisualEffect::AliveCount() const {
    return static_cast<int>(std::ranges::count(followers, false, &Follower::ended));
}

void VisualEffect::Paint(QuadList& quads) const {
    for (const Follower& one : followers) one.ribbon.Paint(quads, trail, material, colorOverLife.At(one.age));
}

void VisualEffect::Load(const DataNode& settings) {
    WorldRenderer::Load(settings);
    settings.Read("trail", trail);
    settings.Read("colorOverLife", colorOverLife);
}

void VisualEffect::OnDisable() {
    WorldRenderer::OnDisable();
    followers.clear();
}

void VisualEffect::LateUpdate() {
    for (Follower& follower : followers) {
        follower.ribbon.Advance(Time().deltaTime, trail);
        if (!follower.ended) Follow(follower);
    }
    std::erase_if(followers, [](const Follower& one) { return one.ended && one.ribbon.IsEmpty(); });
}

void VisualEffect::Follow(Follower& follower) const {
    // A width of 4 admits pixels 0 to 15, or fewer if the texture is smaller. Without a texture
    // the count is 0, which ends each follower.
    const size_t pixelCount =
        positionMap ? std::min<size_t>(positionMap->AppliedPixels().size(), size_t{width} * width) : 0;
    const Vec4* head = follower.pixel < pixelCount ? &positionMap->AppliedPixels()[follower.pixel] : nullptr;
    // An age that has fallen means that the pixel serves another trail by now.
    follower.ended = !head || head->w >= 1 || head->w < follower.age;
    // Returning before Extend leaves the last head in place, so a reused pixel cannot drag the old
    // trail across the world.
    if (follower.ended) return;
    follower.age = head->w;
    follower.ribbon.Extend(*head);
}

}  // namespace Ember
