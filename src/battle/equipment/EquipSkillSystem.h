#pragma once

#include <map>
#include <span>
#include <vector>

#include "battle/equipment/EquipComponents.h"
#include "battle/hero_weapons/WeaponMarkers.h"
#include "battle/pickups/PickupComponents.h"
#include "engine/ecs/System.h"
#include "weapons/data/OwnerModifiers.h"

namespace Ember {

class WeaponRootSystem;

/// What the equipment worn in this run does, for the effects that are not read straight from the hero's buffer.
/// Each `have...` flag says that the values after it count.
struct EquipEffects {
    static constexpr float damageGainPeriod = 60;

    // More damage with every minute and every level
    bool haveMinAddDamage = false;
    float minAddDamage = 0;
    float minTime = damageGainPeriod;  ///< Seconds to the next gain.
    bool haveLevelAddDamage = false;
    float upLevelAddDamage = 0;

    // More damage while an active skill is ready
    bool activeSkillUpDamage = false;
    float activeSkillUpValue = 0;
    bool isAddAciveSkillUpDamaged = false;  ///< The buff is on the hero.

    // A shorter reload for the active skills; the flag is cleared once they have it
    bool HaveAllActiveWeaponCD = false;
    float allActiveWeaponCD = 0;

    // Immunity on using any active skill, or certain ones
    bool haveInvincibleSkill = false;
    float activeInvincibleTime = 0;
    bool havicebleSkill = false;  ///< One was just used.
    bool haveHaveIncibleOneSkill = false;
    std::map<int, float> incibleOneSkillDic;  ///< Item id to seconds.
    bool incibleOneSkill = false;             ///< `incibleOneSkillId` was just used.
    int incibleOneSkillId = 0;
    /// Seconds of immunity earned. The display's bridge gives them to the hero and clears this.
    float WeaponSkillIgnoreCD = 0;

    // A leap when a weapon becomes ready
    bool haveFlash = false;
    int flashSkillId = 0;
    float flashDir = 0;         ///< Its length.
    bool isFlash = false;       ///< The hero is to leap now.
    bool FlashRepeate = false;  ///< It was asked to in the last update.

    // Magnets
    bool isHaveActiveSkillMagnet = false;
    bool isActiveSkillMagnet = false;  ///< An active skill has just called for the coins.
    bool haveCoinOrb = false;          ///< Low health has.
    bool haveMagnet = false;           ///< Experience is being pulled in.

    // Gold along with experience
    double CollectionExpGetGoldRamdom = 0;  ///< The chance, in percent.
    double CollectionExpGetGoldNumber = 0;

    std::vector<int> activeSkillAdd;                         ///< The levels that active skills start at, by item id.
    std::map<int, const Game::ItemData*> HpTrigerItemDatas;  ///< The weapons lent at low health, by id.
    /// The effects that lend them: those that may lend again, and those that lend once a run.
    std::vector<EquipComponent> HpTriggerItems, HpOneceTriggerItems;
};

/// Applies the equipment's effects through the run.
class EquipSkillSystem final : public System, public EquipEffects {
public:
    using System::System;

    /// Starts afresh from a new hero's effects, and queues the items that they and the active skills bring.
    void InitEquipAndActiveSkill(Entity hero);
    /// An active skill has come out of its reload.
    void OnActiveSkillUsed(int itemId);

private:
    void SetUp(const EquipComponent& effect, Entity hero);
    void GrantItem(int itemId);
    void RecordLowHealthWeapon(const EquipComponent& effect);
    void ArmLowHealthWeapons(Entity hero);
    void GrantActiveSkills();

    void OnCreate() override;
    void OnUpdate() override;
    void CutCooldowns();
    void WatchWeapons(std::span<const EquipComponent> effects);
    void BuffWhileSkillReady();
    void LendWeapon(HPBelowWeaponCommand& command);
    void PullPickups(Entity hero);
    void CutActiveSkillReloads();
    void GrantImmunity();
    void GainDamageOverTime();

    Handle<WeaponRootSystem> weaponRoot;
    Query<const ReduceWeaponCDCommand> cutsForAll = Select();
    Query<const ReduceWeaponCD> cutsForOne = Select();
    Query<DynamicBuffer<Velkor::DOTSWeaponSystem::WeaponOwnerCdBuffer>> activeSkillCooldowns =
        Select().With<WeaponActiveSkillUsageTag::ActiveSkillTag>();
    Query<CoinOrbComponent> coins = Select();
    Query<ExpOrbComponent> expOrbs = Select();
};

/// Has each new hero's equipment set up, once.
class EquipSkillInitSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    EntityQuery newHeroes =
        Select()
            .With<EquipComponentShouldInitTag, DynamicBuffer<EquipComponent>, DynamicBuffer<HPBelowWeaponCommand>>();
};

}  // namespace Ember
