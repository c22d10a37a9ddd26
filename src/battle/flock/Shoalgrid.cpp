/*
 * Keeps the awake spaces in the order they woke and signals when a space's corner or transform has
 * changed.
 */
#include "battle/flock/Shoalgrid.h"

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Ember::Pelagon::Shoalgrid {
namespace {

std::vector<Shoalgrid*> liveSpaces;

}  // namespace

Shoalgrid* Shoalgrid::First() {
    return liveSpaces.empty() ? nullptr : liveSpaces.front();
}

void Shoalgrid::SetWorldOffset(const Vec3& corner) {
    offset = corner;
    offsetDirty = true;
}

FlockMatrixData Shoalgrid::Matrices() const {
    return FlockMatrixData::At(Owner().LocalToWorld());
}

void Shoalgrid::MarkAsChanged() {
    // Reset before the signal, so that a listener that moves the corner again is noticed at the
    // next update.
    offsetDirty = false;
    announcedTransform = Owner().LocalToWorld();
    OnValuesModified(*this);
}

void Shoalgrid::Awake() {
    liveSpaces.push_back(this);
}

void Shoalgrid::Update() {
    // SetWorldOffset only sets a flag, so several moves between updates cause one signal here.
    if (offsetDirty || Owner().LocalToWorld() != announcedTransform) MarkAsChanged();
}

void Shoalgrid::OnDestroy() {
    std::erase(liveSpaces, this);
}

}  // namespace Ember::Pelagon::Shoalgrid
