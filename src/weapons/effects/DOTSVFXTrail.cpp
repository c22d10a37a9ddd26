/*
 * Draws trails with a visual effect that reads their heads from a shared texture, one pixel per
 * slot. Writes to the slots change the texture's raw pixels, `Flush` uploads them, and an event
 * carrying the slot's index starts a trail.
 */
#include "weapons/effects/DOTSVFXTrail.h"

#include "engine/scene/SceneObject.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Its square is the smallest pool.
constexpr int minTextureWidth = 4;

// Lets `FindFreeSlot` return the pool's result as it is, without translating a failure.
static_assert(IndexPool16::errorIndex == TrailHost::noSlot);

void DOTSVFXTrail::Flush() {
    // The upload comes before the start event, so that the new trail's first position is already
    // in the texture. It is needed even when no trail is pending, since running trails move too.
    positionTexture->Apply();
    TrailHost::Flush();
}

void DOTSVFXTrail::Load(const DataNode& settings) {
    TrailHost::Load(settings);
    settings.Read("capacitySquareRoot", capacitySquareRoot);
    settings.Read("positionMapProperty", positionMapProperty);
    settings.Read("positionIndexProperty", positionIndexProperty);
    settings.Read("positionCountSquareRootProperty", positionCountSquareRootProperty);
    settings.Read("eventNameProperty", eventNameProperty);
    // A width of 4 gives 16 slots, exactly the one word that the pool requires.
    if (capacitySquareRoot < minTextureWidth) settings.Fail("the texture must be at least 4 pixels wide");
}

void DOTSVFXTrail::Awake() {
    if (!trailVFX) trailVFX = Owner().Get<VisualEffect>();
    Require(static_cast<bool>(trailVFX), "a graph trail host has a visual effect");
    // A slot beyond the texture would have no pixel, so the pool does not grow.
    pool.emplace(capacitySquareRoot * capacitySquareRoot, false);
    positionTexture = std::make_shared<FloatTexture>(capacitySquareRoot);
    trailVFX->SetTexture(positionMapProperty, positionTexture);
    trailVFX->SetUInt(positionCountSquareRootProperty, capacitySquareRoot);
    Registry::Add(*this);
}

void DOTSVFXTrail::StartTrail(int slot) {
    VisualEffect::EventAttribute attribute;
    attribute.SetUInt(positionIndexProperty, slot);
    trailVFX->SendEvent(eventNameProperty, attribute);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
