#pragma once

#include <string_view>
#include <vector>

#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/GameplaySystem.h"
#include "battle/run/IBattleDisplay.h"
#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "progression/TemporaryValue.h"
#include "support/CoreTest.h"

namespace Ember {

/// The game's whole frame and its real hero and weapon templates on an empty field, with the few items and weapons
/// that HeroTest.cpp lists in place of the game's. It is also the run's display.
class HeroTest : public CoreTest, public IBattleDisplay {
protected:
    using EquipEffectType = Game::EquipEffectType;

    HeroTest();
    ~HeroTest() override;

    /// By its name in the design data: "sword", "sword_2".
    static const Game::ItemData* Item(std::string_view name);
    /// For the next run.
    void Wear(std::vector<Game::EquipData::EffectItem> effects);
    /// Returns once the hero stands and its first weapons are ready.
    void StartRun(const std::vector<std::string_view>& items = {});
    /// An enemy that stands still at that offset from the hero.
    Entity PlaceEnemy(Vec2 offset, float damage, float bodyRadius = 0);
    /// Runs frames until the condition holds; false if it does not within ten seconds.
    static bool RunUntil(FunctionRef<bool()> condition);

    GameplaySystem& Gameplay() { return world.GetSystem<GameplaySystem>(); }
    template <class T>
    T& OfRun() {
        return world.GetSingleton<T>();
    }
    template <class T>
    T& OfHero() {
        return world.Get<T>(Player::Instance->cachedEntity);
    }
    const PlayerRuntimeData& Stats() { return world.Read<PlayerRuntimeData>(Player::Instance->cachedEntity); }
    PlayerHpComponent& Health() { return OfHero<PlayerHpComponent>(); }
    /// Null when it is not held.
    WeaponRootSystem::Weapon* Weapon(std::string_view item);
    Entity WeaponEntity(std::string_view item);

    World& world;
    Handle<GameplayManager> manager;
    OwnedItems shownItems;
    std::vector<const Game::ItemData*> shownSkills;
    bool settlementShown = false;

private:
    void StartGame() override {}
    std::vector<const Game::ItemData*> StartingItems() const override { return startingItems; }
    void RefreshTopbuff(const OwnedItems& items) override { shownItems = items; }
    void SetSkill() override { shownSkills = Game::UINS::TemporaryValue::ActiveItemDatas; }
    bool IsSettlementShown() const override { return settlementShown; }

    std::vector<const Game::ItemData*> startingItems;
    Game::EquipData worn;
};

}  // namespace Ember
