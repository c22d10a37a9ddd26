/*
 * Builds a battle for tests: it installs the game's systems in a new default world, feeds them the
 * two small tables below and creates a manager that knows the hero templates. StartRun then hands
 * the named items to the manager by way of the display interface. PlaceEnemy and WeaponEntity work
 * on a run that has started, since they need a hero or a held weapon.
 */
#include "support/HeroTest.h"

#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "bake/WeaponBlob.h"
#include "battle/enemies/EnemyComponents.h"
#include "battle/flock/DOTSSyncAgent.h"
#include "battle/flock/Shoalgrid.h"
#include "ecs_support/HybridConvertToEntity.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Paths.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {
namespace {

using namespace Velkor::DOTSWeaponSystem;

// An item written as a list has several levels. Later levels get a numbered name and count their
// ids on from the first, so "gauntlet" takes 100, 101 and 102. A new item's id must stay clear of
// such a range.
constexpr std::string_view designData = R"({
  "properties": {
    "MaxHp": {"initialValue": 100, "upgradeValue": 10},
    "Power": {"valueType": "Percentage", "upgradeValue": 5},
    "Skip": {"upgradeValue": 1}
  },
  "roles": {
    "knight": {"id": 1, "default": true},
    "ranger": {"id": 2, "stats": {"Power": 10, "Lucky": 3}}
  },
  "drops": {
    "chest_bronze": {"id": 1, "type": "Chest", "count": 1, "mustCloseToPick": true, "template": "drops/chest_bronze"}
  },
  "items": {
    "gauntlet": [{"id": 100, "stats": {"Power": 0.1}}, {"stats": {"Power": 0.2}}, {"stats": {"Power": 0.3}}],
    "boots": {"id": 110, "stats": {"MoveSpeed": 0.5, "Range": 0.5}},
    "heart": {"id": 120, "stats": {"MaxHp": 30, "Recovery": 2}},
    "feather": {"id": 130, "hidden": true, "stats": {"Reborn": 1}},
    "sword": [{"id": 200, "template": "weapons/aimed", "growth": {"add": 5}, "sound": "Weapon-FlyingSword"}, {}],
    "bow": {"id": 210, "template": "weapons/base"},
    "aura": {"id": 220, "template": "weapons/holy_aura"},
    "breath": {"id": 230, "template": "weapons/dragon_breath", "hidden": true},
    "horn": [{"id": 300, "template": "weapons/war_horn", "active": true, "effectTime": 3, "stats": {"Power": 0.5}},
             {"startBonus": {"Defence": 0.25}}],
    "shield": {"id": 310, "template": "weapons/holy_shield", "active": true, "effectTime": 1,
               "stats": {"Reborn": 1}, "onRelease": {"Lucky": 1}}
  }
})";

// Names, ids and numbers of levels match the weapons among the items above: two levels for "sword"
// and "horn", one for the others.
constexpr std::string_view weaponData = R"({
  "weapons": {
    "sword": [{"id": 200, "cooldown": 2, "extraShots": true, "targets": {"range": 4}, "onEnd": {"damage": 10}}, {}],
    "bow": {"id": 210, "cooldown": 0.5, "magazine": 1, "reload": 4},
    "aura": {"id": 220, "cooldown": 1},
    "breath": {"id": 230, "cooldown": 1},
    "horn": [{"id": 300, "cooldown": 0.5, "magazine": 1, "reload": 1.5}, {}],
    "shield": {"id": 310, "cooldown": 0.5, "magazine": 1, "reload": 4}
  }
})";

void LoadWeapons(World& world, Game::GameDataSystem& design) {
    // Baked first, because the design blob takes the list of extra shot skills from this result.
    const Bake::WeaponBlob weapons = Bake::BakeWeapons(std::array{DataNode::Parse(weaponData, "weapons")}, {});
    design.gameDataBlob = Blob<Game::GameDataBlob>::Parse(
        Game::GameDataBlob::Serialize(*design.GetCollection(), weapons.extraShotSkills), "design");
    world.GetSystem<SkillDataContainerSystem>().skillData =
        Blob<WeaponSystemDataCollection>::Parse(weapons.bytes, "weapons");
}

}  // namespace

// The world is made before the body runs, so that UseDesign finds it as the default one and makes
// no other. LoadWeapons needs the systems, so it follows InstallSystems. The manager's fields are
// filled in before the first frame runs.
HeroTest::HeroTest() : world(World::CreateDefault()) {
    AudioManager::Initialize(Paths::Assets() / "audio", AudioOutput::None);
    RegisterTemplateComponents();
    InstallSystems(world);
    LoadWeapons(world, UseDesign(designData));

    manager = SceneObject::Create("GameplayManager").Add<GameplayManager>();
    manager->playerAssets = {"heroes/knight", "heroes/ranger"};
    manager->expOrb = "drops/exp_small";
    manager->weaponRoot = SceneObject::Create("WeaponRoot");
    RunFrames();
}

HeroTest::~HeroTest() {
    // Wear makes EquipDatas point at a member of this object, which is destroyed right after this
    // body.
    Game::UINS::TemporaryValue::Reset();
}

const Game::ItemData* HeroTest::Item(std::string_view name) {
    const auto& items = Game::GameData().GetAllItemData();
    // The elements are pointers, and the projection reads the name through them.
    const auto item = std::ranges::find(items, name, &Game::ItemData::name);
    Require(item != items.end(), "the test's design data have the item");
    return *item;
}

// The save entry and the equipment are tied together by worn's internalID, which keeps its default
// here. A second call replaces the effects of the first.
void HeroTest::Wear(std::vector<Game::EquipData::EffectItem> effects) {
    worn.EffectItems2 = std::move(effects);
    Game::SaveNS::PlayerData().unLockEquip[worn.internalID] = 2;
    Game::UINS::TemporaryValue::EquipDatas = {&worn};
}

void HeroTest::StartRun(const std::vector<std::string_view>& items) {
    // The manager asks for these through StartingItems, so the list is complete before StartGame
    // is called.
    startingItems.clear();
    for (const std::string_view name : items) startingItems.push_back(Item(name));
    manager->StartGame();
    RunFrames(4);
}

// The offset counts from where the hero is at this moment. The scene object carries the agent, but
// the battle components go onto its mirror entity, which is also what the caller gets. A radius of
// 0 turns the agent's fill off. Health starts at 1000, so the damage dealt is 1000 minus
// currentHP.
Entity HeroTest::PlaceEnemy(Vec2 offset, float damage, float bodyRadius) {
    SceneObject& object = SceneObject::Create("Enemy");
    object.SetPosition(Player::Instance->Owner().Position() + Vec3(offset, 0));
    auto& agent = object.Add<Pelagon::Shoalgrid::DOTSSyncAgent>();
    agent.radius = bodyRadius;
    agent.fill = bodyRadius > 0;
    agent.Join(*manager->shoalgrid->Get<Pelagon::Shoalgrid::Shoalgrid>());

    constexpr double health = 1000;
    world.Add(agent.Mirror(), EnemyData{.damage = damage});
    world.Add(agent.Mirror(), WeaponTargetComponent{.maxHp = health, .currentHP = health});
    world.Add(agent.Mirror(), SpatialHashmapTargetLayer{1});
    return agent.Mirror();
}

bool HeroTest::RunUntil(FunctionRef<bool()> condition) {
    // 600 frames of 1/60 s. The condition is tested before the first frame, so none runs if it
    // holds already. It is asked once more at the end and must therefore have no side effects.
    for (int frame = 0; frame < 600 && !condition(); ++frame) RunFrames();
    return condition();
}

WeaponRootSystem::Weapon* HeroTest::Weapon(std::string_view item) {
    return world.GetSystem<WeaponRootSystem>().FindWeapon(Item(item)->internalID);
}

Entity HeroTest::WeaponEntity(std::string_view item) {
    // Only for an item that is held, since Weapon gives null for others.
    return Weapon(item)->Owner().Get<Velkor::DOTSCore::HybridConvertToEntity>()->Entity();
}

}  // namespace Ember
