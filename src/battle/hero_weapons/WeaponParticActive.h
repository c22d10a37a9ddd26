#pragma once

#include <string>
#include <vector>

#include "core/data/DesignRecord.h"
#include "engine/scene/Component.h"

namespace Ember {

class EquipSkillSystem;
class GameplaySystem;
class ParticleSystem;
class WeaponRootSystem;

namespace Velkor::DOTSWeaponSystem {
class DOTSWeaponObject;
}

/// Activates an active skill at the start and each time its weapon has reloaded: its effects play, its sound too unless
/// the run is paused, and the hero has its bonuses for the item's `EffectTime`. Bonuses stack if it activates again
/// before then, and all go together, or with the weapon. A one-shot sound also plays once as the skill arrives, paused
/// or not. On a weapon that was not added as an active skill it does nothing.
class WeaponParticActive final : public Component {
public:
    std::vector<Handle<ParticleSystem>> particObj;  ///< A template names their objects.
    std::string audioStr;                           ///< A sound group, or empty.
    bool isStillAudio = false;                      ///< It sounds all the while the weapon is ready, not just once.

    void Load(const DataNode& settings) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { RemoveBuff(); }

    void Activate();
    void EndEffect();
    void AddBuff();
    void RemoveBuff();
    void LendRevives(int count);
    void TakeBackRevives();

    Handle<GameplaySystem> gameplay;
    Handle<WeaponRootSystem> weaponRoot;
    Handle<EquipSkillSystem> equipment;
    Handle<Velkor::DOTSWeaponSystem::DOTSWeaponObject> dotsObj;
    const Game::ItemData* itemData = nullptr;

    bool isLoading = true;  ///< The weapon was reloading a frame ago.
    float skillTime = 0;    ///< Seconds of effect left.
    int stacks = 0;         ///< Activations whose bonuses the hero holds.
    int lentRevives = 0;
    int rebornNumber = 0;  ///< The run's revives just after the last were lent. Fewer means that one was used.
};

}  // namespace Ember
