/*
 * Plays the real battle field without its interface, stepping the frames itself. The fixture
 * installs the systems and picks a map before any scene loads. One test drives two full runs and
 * checks what they leave in the world; the other starts each of the manager's heroes in turn and
 * hands it every labelled weapon.
 */
#include "app/BattleScene.h"
#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "battle/enemies/EnemyComponents.h"
#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/CleanUp.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/GameplaySystem.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/input/Input.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "progression/TemporaryValue.h"
#include "support/CoreTest.h"

namespace Ember {
namespace {

using namespace Game::UINS;

/// The game's own field and data, without the interface.
class BattleSceneTest : public CoreTest {
protected:
    BattleSceneTest() {
        RegisterTemplateComponents();
        InstallSystems(world);
        // Static, so it would outlive the fixture if the destructor did not reset it.
        TemporaryValue::MapData = UseShippedDesign().GetAllMapExEndlessMode().front();
        Scenes::Register("Field", BuildBattleField);
        Scenes::Register("Elsewhere", [](SceneObject&) {});
    }
    ~BattleSceneTest() override { TemporaryValue::Reset(); }

    static void Enter() {
        Scenes::LoadAsync("Field");
        RunFrames(2);
    }
    static void Leave() {
        // Clears the games before the change of scene is asked for; the frames that follow let
        // both finish.
        GameExtension::CleanUpGames();
        Scenes::LoadAsync("Elsewhere");
        RunFrames(5);
    }

    // Initialised before the constructor's body, which already hands it to `InstallSystems`.
    World& world = World::CreateDefault();
};

TEST_F(BattleSceneTest, TheCameraFollowsTheHeroAndLeavingTakesEveryEntityAlong) {
    const int before = world.EntityCount();
    // The second run starts in the world the first one left, and both are held to the same count.
    for (int run = 0; run < 2; ++run) {
        Enter();
        GameplayManager::instance->StartGame();
        Input::Steer({0.6f, 0.8f});
        RunSeconds(5);
        const Vec2 hero = Player::Instance->Owner().Position();
        EXPECT_GT(glm::distance(hero, Vec2(GameplaySystem::startPosition)), 10);
        EXPECT_LT(glm::distance(Camera::Main()->ViewRect().Centre(), hero), 1e-3);
        EXPECT_FALSE(EntityQuery(QueryFilter(world).With<EnemyData>()).IsEmpty());

        Input::Steer({0, 0});
        RunSeconds(15);
        EXPECT_TRUE(world.ReadSingleton<PlayerHpComponent>().isHit);

        Leave();
        // Disabled entities are included, so one that was only switched off would show.
        EXPECT_FALSE(Player::Instance);
        // Entity templates stay loaded for the next run.
        EXPECT_EQ(EntityQuery(QueryFilter(world).Including<Disabled>()).Count(), before);
    }
}

TEST_F(BattleSceneTest, EveryHeroRidesWithEveryWeapon) {
    Enter();
    // A copy, so that the loop does not depend on the manager's own list while games start and
    // stop.
    for (const std::string& hero : std::vector(GameplayManager::instance->playerAssets)) {
        world.GetSystem<GameplaySystem>().StartGame(*GameplayManager::instance, hero, {}, {});
        RunFrames(2);
        // What follows the first slash, or the whole name if there is none, since `npos + 1` is 0.
        const std::string role = hero.substr(hero.find('/') + 1);
        EXPECT_EQ(Player::Instance->Owner().Find("Rider")->Get<SpriteRenderer>()->sprite->address, "riders/" + role);
        EXPECT_EQ(Player::Instance->baseHP, 0);

        auto& weapons = world.GetSystem<WeaponRootSystem>();
        // The ids run -1, -2 and so on, so no two weapons of a run share one.
        for (int id = 0; const std::string& address : ObjectTemplate::AddressesLabelled("weapons")) {
            EXPECT_TRUE(weapons.AddWeapon({.weaponPrefab = address, .weaponID = --id}));
        }
        RunFrames(5);
        for (const auto& held : weapons.weapons) EXPECT_FALSE(held.object->gunPoints.empty());

        GameplayManager::instance->StopGame();
        RunFrames(4);
        EXPECT_TRUE(weapons.weapons.empty());
    }
}

}  // namespace
}  // namespace Ember
