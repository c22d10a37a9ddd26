#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/effects/VisualEffect.h"
#include "weapons/effects/TrailHost.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// A host whose trails are those of a visual effect, which reads the slots as the pixels of a texture.
/// A slot's w is its trail's age, from 0 to 1.
///
/// In a template: `vfxIndex` and the settings below, on an object with a `VisualEffect`.
class DOTSVFXTrail final : public TrailHost {
public:
    using Registry = TrailRegistry<DOTSVFXTrail>;

    static constexpr float endedAge = 1;

    DOTSVFXTrail() : TrailHost(endedAge) {}

    // Read as it wakes
    Handle<VisualEffect> trailVFX;  ///< Without one, that of its own object.
    int capacitySquareRoot = 16;    ///< The texture's width and height.

    // What the effect calls its inputs
    std::string positionMapProperty{VisualEffect::positionMapProperty};
    std::string positionIndexProperty{VisualEffect::pixelAttribute};
    std::string positionCountSquareRootProperty{VisualEffect::widthProperty};
    std::string eventNameProperty{VisualEffect::startEvent};

    /// Also uploads the texture.
    void Flush() override;
    std::span<Vec4> Positions() override { return positionTexture->RawPixels(); }
    void Load(const DataNode& settings) override;

private:
    void Awake() override;
    void OnDestroy() override { Registry::Remove(*this); }

    // NOLINTBEGIN(bugprone-unchecked-optional-access): the pool is made on waking, before the host is registered
    IndexBitmap16& Pool() override { return *pool; }
    int FindFreeSlot() override { return pool->GetIndex(); }
    // NOLINTEND(bugprone-unchecked-optional-access)
    void StartTrail(int slot) override;

    std::optional<IndexPool16> pool;
    std::shared_ptr<FloatTexture> positionTexture;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
