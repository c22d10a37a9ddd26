/*
 * Applies a new hero's equipment once, before its effects are needed in battle.
 * InitEquipAndActiveSkill first sorts the effects through SetUp: some grant items at once, some
 * set flags and values, and others are only collected. The collected ones are used afterwards,
 * upgrades by GrantActiveSkills and low-health weapons by ArmLowHealthWeapons, so both must follow
 * the loop over the effects. Run-wide counters and the active skills live in TemporaryValue and
 * are changed there.
 */
#include "battle/equipment/EquipSkillSystem.h"
#include "battle/hero/Player.h"
#include "battle/run/GameplaySystem.h"
#include "battle/run/IBattleDisplay.h"
#include "core/data/GameDataSystem.h"
#include "engine/base/Log.h"
#include "progression/TemporaryValue.h"

namespace Ember {

using namespace Game;
using namespace Game::UINS;

void EquipSkillInitSystem::OnUpdate() {
    for (const Entity hero : newHeroes.Entities()) {
        // Without the tag the hero leaves the query, so the set-up is not repeated in the next
        // frame.
        world.Remove<EquipComponentShouldInitTag>(hero);
        world.GetSystem<EquipSkillSystem>().InitEquipAndActiveSkill(hero);
    }
}

void EquipSkillSystem::InitEquipAndActiveSkill(Entity hero) {
    // Puts the whole EquipEffects part back to its defaults, so that nothing from an earlier
    // set-up is carried over.
    static_cast<EquipEffects&>(*this) = {};
    for (const EquipComponent& effect : world.ReadBuffer<EquipComponent>(hero)) SetUp(effect, hero);
    GrantActiveSkills();
    ArmLowHealthWeapons(hero);
    // The display comes last, when the active skills have been replaced by their upgrades. It may
    // be absent.
    if (IBattleDisplay* display = IBattleDisplay::Current()) display->SetSkill();
}

// Most effects overwrite their value, so of two with the same type the later in the buffer wins.
// ActiveSkillUpDamage and ActiveSkillInvincible add up instead: 2 and 3 make 5.
void EquipSkillSystem::SetUp(const EquipComponent& effect, Entity hero) {
    using enum EquipEffectType;
    const auto value = static_cast<float>(effect.value);
    switch (effect.effectType) {
        case Item: GrantItem(effect.ItemrootId); break;
        // Only noted here. GrantActiveSkills looks for these ids among the upgrades of the active
        // skills.
        case AddItem: activeSkillAdd.push_back(effect.ItemrootId); break;
        case TimeSpaceTriggerItem: world.GetSystem<GameplaySystem>().AddItem(effect.ItemrootId); break;
        case HpTriggerItem:
        case HpOneceTriggerItem: RecordLowHealthWeapon(effect); break;
        // This replaces the whole component, so isRelease and IshpBelowed start out false.
        case TriggerGoldManet: world.Set(hero, HpBelowGoldMagnetCommand{.haveSkill = true, .hpBelow = value}); break;
        case GoldMagnet: isHaveActiveSkillMagnet = true; break;
        case MinAddDamage:
            haveMinAddDamage = true;
            minAddDamage = value;
            break;
        case LevelAddDamage:
            haveLevelAddDamage = true;
            upLevelAddDamage = value;
            break;
        case ActiveSkillUpDamage:
            activeSkillUpDamage = true;
            activeSkillUpValue += value;
            break;
        case ActiveSkillCool:
            HaveAllActiveWeaponCD = true;
            allActiveWeaponCD = value;
            break;
        case ActiveSkillInvincible:
            haveInvincibleSkill = true;
            activeInvincibleTime += value;
            break;
        case ActiveOneSkillInvincible:
            haveHaveIncibleOneSkill = true;
            // Kept per item, so effects for different skills stand side by side.
            incibleOneSkillDic[effect.ItemrootId] = value;
            break;
        case Flash:
            haveFlash = true;
            flashSkillId = effect.ItemrootId;
            flashDir = value;
            break;
        case CollectionExpGetGold:
            // A value of 0.25 is stored as 25.
            CollectionExpGetGoldRamdom = effect.value * 100;
            CollectionExpGetGoldNumber = effect.value1;
            break;
        // These are read from the hero's buffer as their occasion comes.
        case HaveItemToItem:
        case InjuryCool:
        case Magnet:
        case PickGoldCool:
        case None: break;
    }
}

void EquipSkillSystem::GrantItem(int itemId) {
    const ItemData* item = world.GetSystem<GameDataSystem>().TryGetItemData(itemId);
    // An unknown item is logged and skipped, and the remaining effects are still applied.
    if (!item) return Log::Error("这个item是空的");
    world.GetSystem<GameplaySystem>().AddItem(item);
    // The counters were taken from the hero's stats before this item could add to them.
    if (item->propertyType == RolePropertyType::Reborn) ++TemporaryValue::reborn;
    // These count single uses, so each item granted adds one.
    if (item->propertyType == RolePropertyType::Reselect) ++TemporaryValue::RefreshTime;
    if (item->propertyType == RolePropertyType::Skip) ++TemporaryValue::JumpTime;
}

void EquipSkillSystem::RecordLowHealthWeapon(const EquipComponent& effect) {
    const bool repeats = effect.effectType == EquipEffectType::HpTriggerItem;
    auto& design = world.GetSystem<GameDataSystem>();
    // Repeating weapons are looked up among the items, one-time weapons among the root items.
    const ItemData* weapon =
        repeats ? design.TryGetItemData(effect.ItemrootId) : design.GetAllRootItemDic().Find(effect.ItemrootId);
    // An effect without a known weapon is not listed, so ArmLowHealthWeapons never sees it.
    if (!weapon) return;
    HpTrigerItemDatas[weapon->internalID] = weapon;
    (repeats ? HpTriggerItems : HpOneceTriggerItems).push_back(effect);
}

// Those that may lend again come first, whatever the order of the equipment.
void EquipSkillSystem::ArmLowHealthWeapons(Entity hero) {
    auto& commands = world.Get<DynamicBuffer<HPBelowWeaponCommand>>(hero);
    const auto arm = [&](const std::vector<EquipComponent>& effects, bool repeats, std::string_view note) {
        if (effects.empty()) return;
        Log::Info("{}", note);
        for (const EquipComponent& effect : effects) {
            // The flags left out start as false: the weapon is armed but has not fired.
            commands.Add(
                {.weaponID = effect.ItemrootId, .isRepeat = repeats, .hpBelow = static_cast<float>(effect.value)});
        }
    };
    arm(HpTriggerItems, true, "有生命触发技能");
    arm(HpOneceTriggerItems, false, "有生命触发一次技能");
}

void EquipSkillSystem::GrantActiveSkills() {
    // The loop variable is a reference to the stored pointer, so an upgrade replaces the skill in
    // ActiveItemDatas itself and later readers find the upgraded one.
    for (const ItemData*& skill : TemporaryValue::ActiveItemDatas) {
        if (const ItemData* upgrade = skill->GetItemById(activeSkillAdd)) skill = upgrade;
        world.GetSystem<GameplaySystem>().AddItem(skill);
        if (!skill->ExtraProperty) continue;
        if (skill->extraPropertyType == RolePropertyType::Reborn) {
            // A revival is a counter and not a stat of the player, so it does not go through
            // AddBuff.
            ++TemporaryValue::reborn;
        } else {
            // The player has to exist by now, as Instance is used without a check.
            Player::Instance->AddBuff(
                PlayerRuntimeBuffData::CreateBuffData(skill->extraPropertyType, skill->extraAddition));
        }
    }
}

}  // namespace Ember
