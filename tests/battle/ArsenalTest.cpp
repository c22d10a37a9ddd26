/*
 * Measures what the shipped items do in the hands of a hero who stands still: the damage of each
 * level, kills against the tutorial's enemies, and how far the heaviest builds let fire commands
 * pile up. The constructor sets up a battle from templates and starts it. PlaceDummies then
 * surrounds the hero with targets, and DamageOf holds one item for a while and adds up the health
 * they lost.
 */
#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "battle/flock/DOTSSyncAgent.h"
#include "battle/flock/Shoalgrid.h"
#include "battle/hero/Player.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/GameplaySystem.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Paths.h"
#include "progression/StatTotals.h"
#include "progression/TemporaryValue.h"
#include "support/CoreTest.h"
#include "weapons/execution/WeaponCommands.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {
namespace {

using namespace Velkor::DOTSWeaponSystem;
using namespace Pelagon::Shoalgrid;
using Game::ItemData;

constexpr int framesPerSecond = 60;

/// The weapons and active skills that the game ships with, in the hands of a hero who stands still.
class ArsenalTest : public CoreTest {
protected:
    ArsenalTest() : world(World::CreateDefault()) {
        AudioManager::Initialize(Paths::Assets() / "audio", AudioOutput::None);
        RegisterTemplateComponents();
        InstallSystems(world);
        // The systems get a few frames before the game data is asked for the guide map, and the
        // map is set before the battle starts.
        RunFrames(3);
        Game::UINS::TemporaryValue::MapData = Game::GameData().GetGuideMap();

        // The camera stands 10 units back from the hero along the forward axis.
        Place("battle/camera").localPosition = GameplaySystem::startPosition - 10.f * Axis::forward;
        Place("trails/hosts");
        manager = Place("battle/manager").Get<GameplayManager>();
        // Assigned before StartGame, so that the battle begins with a place for its weapons.
        manager->weaponRoot = SceneObject::Create("WeaponRoot");
        RunFrames(3);
        manager->StartGame();
        RunFrames(4);
    }
    // The values are static and would otherwise carry this map into the next test.
    ~ArsenalTest() override { Game::UINS::TemporaryValue::Reset(); }

    static SceneObject& Place(std::string_view address) { return ObjectTemplate::Load(address)->Instantiate(); }

    static const ItemData& Item(std::string_view name) {
        // The name must be one that the data holds. The result refers to the game data's own item
        // and is not a copy, which lets callers follow nextItem and hand its address to AddItem.
        return **std::ranges::find(Game::GameData().GetAllItemData(), name, &ItemData::name);
    }

    /// Targets that neither move nor die, all around the hero.
    void PlaceDummies() {
        // Turning by the golden angle while the distance grows with the square root spreads the
        // dummies evenly. Index 0 lies 0.7 * sqrt(3), about 1.2 units, from the hero and index 89
        // about 6.7, so the 3 keeps the middle free.
        constexpr float goldenAngle = 2.39996f;
        for (int index = 0; index < 90; ++index) {
            const float distance = 0.7f * std::sqrt(static_cast<float>(index + 3));
            SceneObject& object = SceneObject::Create("Dummy");
            object.SetPosition(GameplaySystem::startPosition +
                               RotationZ(goldenAngle * static_cast<float>(index)) * (distance * Axis::right));
            auto& agent = object.Add<DOTSSyncAgent>();
            // The agent joins the grid before its mirror entity is given the components that make
            // it a target.
            agent.Join(*manager->shoalgrid->Get<Shoalgrid>());
            world.Add(agent.Mirror(), WeaponTargetComponent{});
            world.Add(agent.Mirror(), WeaponTargetDamageCdComponent{.isCollisionOnly = true});
            world.Add(agent.Mirror(), SpatialHashmapTargetLayer{1});
            dummies.push_back(agent.Mirror());
        }
    }

    /// What the dummies lose while the item is held for that long, and until its last shot has ended.
    double DamageOf(const ItemData& item, int seconds) {
        constexpr double health = 1e9;
        // Refilled for each measurement, so that every level starts from the same health and what
        // an earlier one did is not counted again.
        for (const Entity dummy : dummies) world.Get<WeaponTargetComponent>(dummy).currentHP = health;
        Gameplay().AddItem(&item);
        RunFrames(seconds * framesPerSecond);
        Gameplay().RemoveItem(&item);
        // Shots already under way get 8 seconds to land. The caller also relies on this when it
        // expects an empty queue.
        RunFrames(8 * framesPerSecond);

        double damage = 0;
        for (const Entity dummy : dummies) damage += health - world.Read<WeaponTargetComponent>(dummy).currentHP;
        return damage;
    }

    int FireCommands() { return EntityQuery(QueryFilter(world).With<WeaponFireCommand>()).Count(); }
    GameplaySystem& Gameplay() { return world.GetSystem<GameplaySystem>(); }

    World& world;
    Handle<GameplayManager> manager;
    std::vector<Entity> dummies;
};

TEST_F(ArsenalTest, TheBusiestBuildsNeverChokeTheQueue) {
    constexpr int commandsPerFrame = 30;
    const std::vector<std::string_view> builds[] = {
        {"flying_sword_5", "ice_shard_5", "chain_lightning_5", "spirit_wisp_5", "crossbow_5", "tide_serpent_5"},
        {"flying_sword_5", "fireball_5", "thorn_seed_5", "orbit_blade_5", "whirlwind_5", "tide_serpent_5"},
    };
    PlaceDummies();
    // These six stay on the hero through both builds; only the weapons are exchanged.
    for (const auto* name :
         {"twin_quiver_5", "hourglass_5", "spyglass_5", "meteor_3", "thunderstorm_3", "blade_storm_3"})
        Gameplay().AddItem(&Item(name));
    // The levels are entered in the player's document before the bonuses for the fight are worked
    // out.
    for (const Game::PropertyData* powerUp : Game::GameData().GetAllPropertyInUp())
        Game::SaveNS::PlayerData().unlockedPropertys[static_cast<int>(powerUp->propertyType)] = powerUp->maxLevel;
    for (const auto& [stat, bonus] : Game::UINS::UIHelper::GetAllpropertyConverToFight())
        Player::Instance->AddBuff(PlayerRuntimeBuffData::CreateBuffData(stat, bonus));

    for (const auto& build : builds) {
        for (const std::string_view name : build) Gameplay().AddItem(&Item(name));
        int framesBehind = 0, longest = 0;
        for (int frame = 0; frame < 30 * framesPerSecond; ++frame) {
            RunFrames();
            // Counts frames in a row with more than 30 commands waiting. One frame at 30 or below
            // starts the count again, so short bursts are allowed.
            framesBehind = FireCommands() > commandsPerFrame ? framesBehind + 1 : 0;
            longest = std::max(longest, framesBehind);
        }
        // 59 such frames in a row pass and 60, a full second, fail. The second weapon names the
        // build because the first is the same in both.
        EXPECT_LT(longest, framesPerSecond) << "with " << build[1];
        for (const std::string_view name : build) Gameplay().RemoveItem(&Item(name));
        RunFrames();
    }
}

class EachWeaponTest : public ArsenalTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachWeaponTest, EachLevelDoesMoreThanTheOneBefore) {
    PlaceDummies();
    double before = 0;
    // Walks the chain from the first level until there is no next one.
    for (const ItemData* level = &Item(GetParam()); level; level = level->nextItem) {
        SCOPED_TRACE(level->name);
        const double damage = DamageOf(*level, level->isAciveSkill ? 65 : 12);
        const bool lastsLonger = level->prevItem && level->EffectTime > level->prevItem->EffectTime;
        // A level must do a tenth more than the last, so 500 asks for 550; if its effect lasts
        // longer, 500 is enough. The first level has nothing before it and must do at least 1,
        // which catches a weapon that never hits.
        EXPECT_GE(damage, lastsLonger ? before : std::max(before * 1.1, 1.0));
        EXPECT_EQ(FireCommands(), 0) << "its commands have all run";
        before = damage;
    }
}

TEST_P(EachWeaponTest, KillsTheTutorialsEnemiesAtItsFirstLevel) {
    Place("battle/spawner");
    // No dummies here: the spawner gets 9 seconds to bring up real enemies before the weapon is
    // handed over, and the weapon then has 4 to kill one.
    RunFrames(9 * framesPerSecond);
    Gameplay().AddItem(&Item(GetParam()));
    RunFrames(4 * framesPerSecond);
    EXPECT_GT(world.ReadSingleton<GameplayRuntimeData>().killEnermyCount, 0u);
}

// Each name serves both as the item to look up and as the name of the test case, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, EachWeaponTest,
                         testing::Values("flying_sword", "fireball", "ice_shard", "chain_lightning", "holy_aura",
                                         "thorn_seed", "spirit_wisp", "orbit_blade", "crossbow", "sun_lance",
                                         "whirlwind", "tide_serpent", "dragon_breath", "meteor", "frost_nova",
                                         "thunderstorm", "war_horn", "holy_shield", "blade_storm"),
                         [](const auto& item) { return item.param; });

}  // namespace
}  // namespace Ember
