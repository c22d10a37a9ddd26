/*
 * Turns the hero's scene object into an entity and stays the bridge between the two. Conversion
 * gathers the permanent bonuses, the worn equipment and the loaded settings into components; from
 * then on `cachedEntity` leads the buff methods back to them. Those methods edit one slot of a
 * buffer laid out by stat. The blink works on the sprites collected during conversion.
 */
#include "battle/hero/Player.h"

#include "battle/equipment/EquipComponents.h"
#include "core/data/ItemData.h"
#include "core/save/SaveManager.h"
#include "engine/assets/DataNode.h"
#include "engine/base/Log.h"
#include "engine/render/world/SpriteRenderer.h"
#include "progression/StatTotals.h"
#include "progression/TemporaryValue.h"

namespace Ember {
namespace {

using namespace Game::UINS;

constexpr int transparentFxLayer = 1;
constexpr float expPerRootOfWave = 0.5f;
constexpr float coinsPerWave = 0.01f;

constexpr float blinkSeconds = 2;
constexpr float blinkRate = 5;  // Radians a second.
constexpr float blinkLeastAlpha = 0.3f;

// Adds one slot for each stat in the enum's order, even when its bonus is zero, because `SlotOf`
// uses the enum value as the index. Skipping or reordering a slot would send buffs to the wrong
// stat.
DynamicBuffer<PlayerRuntimeBuffData> PermanentBuffs() {
    UIHelper::StatTotals bonuses = UIHelper::GetAllpropertyConverToFight();
    DynamicBuffer<PlayerRuntimeBuffData> slots;
    for (int index = 0; index < rolePropertyCount; ++index) {
        const auto stat = static_cast<RolePropertyType>(index);
        slots.Add(PlayerRuntimeBuffData::CreateBuffData(stat, bonuses[stat]));
    }
    return slots;
}

// Flattens the equipment to one entry per effect, so a piece with three effects adds three. An
// effect without an item gets the id 0.
DynamicBuffer<EquipComponent> WornEffects() {
    const auto idOf = [](const Game::ItemData* item) { return item ? item->internalID : 0; };
    DynamicBuffer<EquipComponent> effects;
    for (const Game::EquipData* piece : TemporaryValue::EquipDatas) {
        for (const auto& effect : piece->EffectItems(Game::SaveNS::PlayerData().unLockEquip.GetOr(piece->internalID))) {
            effects.Add({effect.effectType, idOf(effect.item), idOf(effect.getItem), effect.value, effect.value1});
        }
    }
    return effects;
}

}  // namespace

void Player::Load(const DataNode& settings) {
    settings.Read("movementSpeed", movementSpeed);
    settings.Read("baseHP", baseHP);
    settings.Read("absorbOrbDistance", absorbOrbDistance);
    settings.Read("baseDamageIncrease", baseDamageIncrease);
    settings.Read("damageIncreasePerLevel", damageIncreasePerLevel);
    settings.Read("ignoreDamageCd", ignoreDamageCd);
}

void Player::OnEnable() {
    Instance = this;
}

void Player::OnDisable() {
    // If a newer hero has already taken `Instance`, the older one must not clear it on its way
    // out.
    if (Instance.Get() == this) Instance = nullptr;
}

void Player::Convert(Entity entity, World& world, Conversion&) {
    SetSortingGroup();
    // Must come before `AddStats`, which adds its components to `cachedEntity`.
    cachedEntity = entity;

    world.Add<PlayerComponent>(entity);
    world.Add<PlayerFacingComponent>(entity);
    world.Add<PlayerInjuredData>(entity);
    world.Add<AfricaAbsourbPayComponent>(entity);
    AddStats(world);

    world.Add(entity, WornEffects());
    world.Add<HpBelowGoldMagnetCommand>(entity);
    world.AddBuffer<HPBelowWeaponCommand>(entity);
    world.Add<EquipComponentShouldInitTag>(entity);

    Owner().ForEachInChildren<SpriteRenderer>([this](SpriteRenderer& part) {
        // Parts that are inactive now are left out, so they do not blink if they are shown later.
        if (part.Owner().ActiveInHierarchy()) spriteRenders.emplace_back(part);
    });
}

void Player::SetSortingGroup() {
    if (auto* group = Owner().GetInChildren<SortingGroup>()) group->sortingLayer = SortingLayer::Player;
    SetLayer(Owner(), transparentFxLayer);
}

void Player::SetLayer(SceneObject& object, int layer) {
    object.layer = layer;
    for (SceneObject* child : object.Children()) SetLayer(*child, layer);
}

void Player::AddStats(World& world) const {
    PlayerBaseData base;
    base.baseMoveSpeed = movementSpeed;
    base.baseWeaponPower.increase = baseDamageIncrease;
    base.baseMagnet = absorbOrbDistance;

    const auto slots = PermanentBuffs();
    const auto wave = static_cast<float>(TemporaryValue::CurrentWave);
    PlayerRuntimeData stats;
    stats.ignoreDamageCd = ignoreDamageCd;
    // Wave 4 gives sqrt(4) * 0.5 = 1 for experience and 4 * 0.01 = 0.04 for coins.
    stats.expAddition = std::sqrt(wave) * expPerRootOfWave;
    stats.coinAddition = wave * coinsPerWave;
    stats.UpdateData(base, slots);

    // Read only after `UpdateData`, so that the permanent bonuses count. The hero starts with full
    // health.
    const float health = baseHP + stats.maxHp;
    world.Add(cachedEntity, base);
    world.Add(cachedEntity, slots);
    world.Add(cachedEntity, stats);
    world.Add(cachedEntity, PlayerLevelData{1, baseDamageIncrease, damageIncreasePerLevel});
    world.Add(cachedEntity, PlayerHpComponent{health, health});

    // The casts drop the fraction: 1.9 counts as 1.
    TemporaryValue::JumpTime = static_cast<int>(stats.skip);
    TemporaryValue::RefreshTime = static_cast<int>(stats.reselect);
    TemporaryValue::reborn = static_cast<int>(stats.reborn);
}

/// Null without an entity, and for what is no stat.
PlayerRuntimeBuffData* Player::SlotOf(RolePropertyType type, std::string_view logPrefix) const {
    auto* slots =
        World::Default() ? World::Default()->TryGet<DynamicBuffer<PlayerRuntimeBuffData>>(cachedEntity) : nullptr;
    if (!slots) return nullptr;
    const int index = static_cast<int>(type);
    if (index >= 0 && index < slots->Length()) return &(*slots)[index];
    // The flag printed is true for an index past the end and false for a negative one.
    Log::Error("{}{}属性buff未初始化({})", logPrefix, NameOf(type), index >= slots->Length());
    return nullptr;
}

void Player::AddBuff(const PlayerRuntimeBuffData& buff) {
    if (PlayerRuntimeBuffData* slot = SlotOf(buff.propertyType)) slot->AddBuff(buff.buffValue);
}

void Player::RemoveBuff(const PlayerRuntimeBuffData& buff) {
    if (PlayerRuntimeBuffData* slot = SlotOf(buff.propertyType, "RemoveBuff ")) slot->RemoveBuff(buff.buffValue);
}

void Player::ReplaceBuff(RolePropertyType type, float newValue) {
    if (PlayerRuntimeBuffData* slot = SlotOf(type)) slot->ResetValue(newValue);
}

void Player::RoleFlash() {
    StartCoroutine(Blink());
}

Routine Player::Blink() {
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the time blinked so far, not a count of frames
    for (float seconds = 0; seconds < blinkSeconds; seconds += Time().deltaTime) {
        // The sine starts at 0, so the blink opens at alpha 0.3, reaches 1 after about 0.31
        // seconds and is back at 0.3 after about 0.63.
        SetOpacity(std::lerp(blinkLeastAlpha, 1.f, std::abs(std::sin(blinkRate * seconds))));
        co_await NextFrame();
    }
    // The loop ends in mid-fade, near alpha 0.68, so full opacity has to be restored.
    SetOpacity(1);
}

void Player::SetOpacity(float alpha) {
    // Changes only the alpha, as `RiderRig::Flinch` may be tinting the same sprites. A part that
    // is gone by now is skipped.
    for (const Handle<SpriteRenderer>& part : spriteRenders) {
        if (part) part->color.a = alpha;
    }
}

}  // namespace Ember
