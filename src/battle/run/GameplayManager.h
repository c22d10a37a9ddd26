#pragma once

#include <string>
#include <vector>

#include "battle/hero/PlayerSpawner.h"
#include "core/data/DesignRecord.h"
#include "engine/math/Color.h"
#include "weapons/data/SkillDataContainer.h"

namespace Ember {

/// The battle scene's settings, and the way into a run. It also brings the weapons' data into the world.
class GameplayManager final : public Velkor::DOTSWeaponSystem::SkillDataContainer {
public:
    /// Set once the battle scene has started.
    static inline Handle<GameplayManager> instance;

    float cellSize = 1;              ///< Of the flock's space.
    Handle<SceneObject> shoalgrid;   ///< Carries that space.
    Handle<SceneObject> weaponRoot;  ///< The parent of the hero's weapons.
    std::string expOrb;              ///< The address of the experience orb's template.
    int maxOrbOnScreen = 100;
    float orbDropChance = 0.1f;
    float damagePerTouch = 2;
    float damageRange = 1.5f;               ///< An enemy this near hurts the hero.
    bool startDefault = false;              ///< Starts a run with the scene.
    std::vector<std::string> playerAssets;  ///< The hero templates, by `RoleData::playerPrefabeIndex`.
    std::vector<hourseStruct> horseList;    ///< The first, if any, dresses the hero's mount.
    const Game::ItemData* defaultWeapon = nullptr;
    /// For the hero and for damage of no element, then for each element. Given in linear light; sRGB from `Awake` on.
    std::vector<Color> damageTextColors;

    /// Starts a run with the role last chosen and the display's starting items.
    void StartGame();
    void PauseGame();
    void ResumeGame();
    void StopGame();
    /// Gives the hero `defaultWeapon`.
    void BetterWeapon();

    void Load(const DataNode& settings) override;

private:
    void Awake() override;
    void Start() override;
    void CreateShoalgrid();
};

}  // namespace Ember
