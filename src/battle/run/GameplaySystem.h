#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "battle/hero_weapons/HeroWeaponComponents.h"
#include "battle/run/RunComponents.h"
#include "engine/base/Signal.h"
#include "engine/ecs/System.h"
#include "progression/OwnedItems.h"

namespace Ember {

class GameplayManager;
struct hourseStruct;

/// Starts, pauses and advances the run, and keeps the hero's items. It outlives every run, and so do its listeners.
class GameplaySystem final : public System {
public:
    using System::System;

    static constexpr Vec3 startPosition{25, 25, 0};

    /// Makes the run's entity, sends for the hero and queues its first items.
    void StartGame(const GameplayManager& manager, std::string_view playerAsset,
                   std::span<const Game::ItemData* const> startingItems, const hourseStruct& horse);
    /// Ends the run and its hero, but leaves the field as it is; see `GameExtension::CleanUpGames`.
    void StopGame();

    /// Pauses nest: the run goes on once each has been resumed. The count is kept from run to run.
    void PauseGame();
    void ResumeGame() { --currentPauseCount; }
    bool GameIsPause() const { return currentPauseCount > 0; }
    int PauseCount() const { return currentPauseCount; }

    /// Once for each level gained, and at most once a frame.
    Signal<GamePlayExpLevelData> onPlayerLevelUp;
    /// With the chest's type, which is always 1.
    Signal<int> onPlayerGetChest;
    /// With the item's id. The second repeats each frame until the weapon is gone.
    Signal<int> onGetTempWeapon;
    Signal<int> onRemoveTempWeapon;

    // Items. Changes wait for the next update that has a hero, which makes the removals first and then drops any
    // addition of an item just removed. So an upgrade is the removal of one level and the addition of the next.
    // A null item or an unknown id is ignored.

    void AddItem(const Game::ItemData* item);
    void RemoveItem(const Game::ItemData* item);
    void AddItem(int itemId);
    void RemoveItem(int itemId);

    /// Whether `item` is the first level of a chain that is held; `count` receives that chain's count, or 0.
    bool HasItem(const Game::ItemData* item, int* count = nullptr) const;
    /// That count.
    int GetItemLevel(const Game::ItemData* item) const;
    /// What is held of the chain that `item` is any level of, or null. Good until the next update.
    const OwnedItem* HasSameRootItem(const Game::ItemData* item) const;

    const OwnedItems& GetAddItem() const { return addedItems; }
    /// The weapons, less the active skills.
    OwnedItems GetAddWeaponItem() const;
    /// The passive items, less the hidden ones.
    OwnedItems GetAddSkillItem() const;
    void SetAddItem(OwnedItems items) { addedItems = std::move(items); }

    /// Forgets the items held and those waiting.
    void ClearGameCaches();

private:
    using ItemList = std::vector<const Game::ItemData*>;

    void OnCreate() override;
    void OnUpdate() override;

    void AdvanceRun(Entity run, Entity hero);
    void Regenerate(Entity hero);
    void LevelUp(Entity run, Entity hero);
    void AgeTemporaryWeapons();

    void GetTempWeapon(int itemId) { AddItem(itemId); }
    void RemoveTempWeapon(int itemId) { RemoveItem(itemId); }
    void ApplyItemQueues();
    bool Give(const Game::ItemData& item);
    void TakeAway(const Game::ItemData& item);
    void Record(const Game::ItemData& item);
    void GrantEquipmentItems(Entity hero);

    int currentPauseCount = 0;
    ItemList toAddItems;
    ItemList toRemoveItems;
    OwnedItems addedItems;
    ItemList appliedPassives;  ///< Those whose buffs are on the hero, each as often as it was added.
    Query<WeaponLifeTimeComponent> temporaryWeapons = Select();
};

}  // namespace Ember
