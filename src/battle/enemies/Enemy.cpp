/*
 * Turns an enemy template's settings into entity components. `Load` reads the fields, keeping the
 * defaults for those left out, and `Convert` later resolves the drop by name and writes the data
 * that the battle uses.
 */
#include "battle/enemies/Enemy.h"

#include "battle/bridge/SpriteComponents.h"
#include "battle/enemies/EnemyComponents.h"
#include "battle/pickups/Orbs.h"
#include "battle/run/RunComponents.h"
#include "core/data/GameDataSystem.h"
#include "engine/assets/DataNode.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {
namespace {

using Velkor::DOTSWeaponSystem::SpatialHashmapTargetLayer;
using Velkor::DOTSWeaponSystem::WeaponTargetDefenceBuffer;
using Element = Game::SkillData::ElementType;

constexpr std::pair<std::string_view, Element> elementNames[] = {
    {"Physical", Element::Physical}, {"Fire", Element::Fire},
    {"Ice", Element::Ice},           {"Lightning", Element::Lightning},
    {"Holy", Element::Holy},         {"Nature", Element::Nature},
    {"Myth", Element::Myth}};

}  // namespace

void Enemy::Load(const DataNode& settings) {
    if (const auto mask = settings.Find("layer")) {
        // One bit for each of the three layers: 5 sets the first and third and leaves the second
        // clear.
        const auto bits = mask->As<uint8_t>();
        layer = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    }
    settings.Read("dropData", dropData);
    settings.Read("dropChance", dropChance);
    settings.Read("damage", damage);
    settings.Read("dropEquip", dropEquip);
    if (const auto byElement = settings.Find("defences")) {
        for (const auto& [name, element] : elementNames) {
            if (const auto share = byElement->Find(name)) defences.push_back({element, share->As<float>()});
        }
    }
}

void Enemy::Convert(Entity entity, World& world, Conversion&) {
    EnemyData data{.damage = damage, .dropChance = dropChance, .isDropEquip = dropEquip};
    // Without a name `dropId` stays 0, which `RequestDrop` takes as an experience orb.
    if (!dropData.empty()) {
        const Game::DropData& drop = DropNamed(world, dropData);
        data.dropId = drop.internalID;
        // The count also selects the kind of drop: 12 coins give 12 and so a coin orb, while any
        // other type gives 0 and an ordinary drop orb.
        data.coinCount = drop.dropType == Game::DropType::Coin ? drop.count : 0;
    }
    world.Add<GameCleanTag>(entity);
    world.Add(entity, data);
    world.Add(entity, SpatialHashmapTargetLayer{layer.Value()});
    world.Add<SpriteFacingComponent>(entity);
    for (const auto& [element, share] : defences) {
        world.AddBuffer<WeaponTargetDefenceBuffer>(entity).Add({element, Half(share)});
    }
}

void BoossTag::Convert(Entity entity, World& world, Conversion&) {
    world.Add<BossDotsTag>(entity);
}

}  // namespace Ember
