#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ecs/Transforms.h"
#include "weapons/data/SkillDataContainer.h"
#include "weapons/effects/DOTSWeaponParticlePlayComponent.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Plays one-shot effects. Each effect has one object, made on first demand, which is moved and restarted for every
/// play while its earlier particles stay where they are. So an effect plays once a frame, and further commands wait.
class DOTSWeaponParticlePlaySystem final : public SkillDataSystem {
public:
    using SkillDataSystem::SkillDataSystem;

    using EffectHandle = AssetHandle<const Handle<SceneObject>>;

    /// The object of each effect id asked for so far. It may still be loading, or have failed to.
    std::map<int, EffectHandle> cachedParticleHandles;

    /// Null while it loads, if it failed to, and once its scene is gone.
    static SceneObject* ObjectOf(const EffectHandle& handle) {
        return handle.Result() ? handle.Result()->Get() : nullptr;
    }

private:
    void OnUpdate(const WeaponSystemDataCollection& data) override;
    void OnDestroy() override;

    void SwitchLoadedEffectsToWorldSpace();
    /// Whether the effect's object has been asked for and has not gone since.
    bool IsRequested(int particleID) const;
    void Request(int particleID, std::string_view address);
    bool TryPlay(int particleID, Vec3 position, Quat rotation);

    Query<DOTSWeaponParticlePlayComponent, const Translation, const Rotation> commands = Select();
    std::vector<int> needSpaceChecking;
    std::vector<int> consumedParticleID;  ///< Played in this update.
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
