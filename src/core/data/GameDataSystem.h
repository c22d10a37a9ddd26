#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/data/GameDataBlob.h"
#include "core/data/GameDataCollection.h"
#include "engine/assets/Assets.h"
#include "engine/ecs/System.h"

namespace Ember::Game {

/// The one way to the design data: `GameData().TryGetRoleData(id)`. Main thread only, but for the blob.
///
/// The blob is there from the system's creation and the collection from the next frame. Until then the `TryGet`
/// lookups give null, as they do for an unknown id; everything below them requires `IsLoaded`.
class GameDataSystem : public System {
public:
    explicit GameDataSystem(World& world);
    ~GameDataSystem() override;

    /// That of the default world, or null.
    static GameDataSystem* Find();

    Blob<GameDataBlob> gameDataBlob;
    /// A download of a newer blob, asked each frame until it gives the file. A damaged one leaves the old in place.
    std::function<std::optional<std::string>()> requestAsyncOperation;

    bool IsLoaded() const { return dataCollection != nullptr; }
    /// One of its two files is missing or damaged, and the log says how.
    bool HasFailed() const { return !gameDataBlob || dataCollectionHandle.HasFailed(); }
    /// Null until it has loaded.
    const GameDataCollection* GetCollection() const;
    /// Takes this collection in place of the one that the game ships with.
    void SetCollection(std::shared_ptr<const GameDataCollection> collection);

    const ItemData* TryGetItemData(int id) const;
    const PropertyData* TryGetPropertyData(RolePropertyType type) const;
    const AchivementData* TryGetAchiveData(int id) const;
    const DropData* TryGetCollectionData(int id) const;
    const RoleData* TryGetRoleData(int id) const;
    const MapData* TryGetMapData(int id) const;
    const TalentData* TryGetTalentData(int id) const;
    const HandbookData* TryGetHandBookData(int id) const;

    // Items

    const RecordList<ItemData>& GetAllItemData() const { return Data().allItemData; }
    const RecordIndex<ItemData>& GetAllItemDataDic() const { return Data().itemData; }
    const RecordList<ItemData>& GetAllRootItemData() const { return Data().rootItems; }
    RecordList<ItemData> GetAllRootItemDataClone() const { return Data().rootItems; }
    const RecordIndex<ItemData>& GetAllRootItemDic() const;
    /// The first levels of the weapons, and of the passive items, that a level-up may offer.
    RecordList<ItemData> GetAllRootWeaponItemData() const;
    RecordList<ItemData> GetAllRootSkillItemData() const;
    /// The first levels of the active skills.
    const RecordIndex<ItemData>& GetActiveSkillData() const;

    // Power-ups

    RecordList<PropertyData> GetAllPropertyDatas(bool showInvisible) const;
    /// The rows of the power-up panel.
    const RecordList<PropertyData>& GetAllPropertyInUp() const;
    const RecordList<PropertyData>& GetDefaultPropertyData() const { return Data().defaultUnlockedData.propertys; }

    // Roles: those that are not hidden, in display order

    /// Logs, and gives none, until the collection has loaded.
    const RecordList<RoleData>& GetAllRoleDatas() const;
    const RecordIndex<RoleData>& GetAllRoleDataDic() const;
    /// Grouped by the currency they cost, until the skins panel sets another order of the same roles.
    const RecordList<RoleData>& GetAllRoleDatasClone() const;
    void SetRoleOrder(RecordList<RoleData> roles);
    const RecordList<RoleData>& GetDefultRoleData() const { return Data().defaultUnlockedData.rewardRoles; }

    // Maps

    const RecordList<MapData>& GetAllMapDatas() const { return Data().allMapData; }
    const RecordList<MapData>& GetAllMapDatasExInvisible() const;
    /// The stages: neither invisible nor endless.
    const RecordList<MapData>& GetAllMapExEndlessMode() const;
    /// The last endless map, or null.
    const MapData* GetEndlessMode() const;
    /// The first map that is invisible or named "Map0", else the first of all.
    const MapData* GetGuideMap() const;
    /// The first map that is invisible, or null.
    const MapData* GetVisibleMapData() const;

    // Equipment

    const RecordList<EquipData>& GetAllEquipDatas() const { return Data().allEquipData; }
    const RecordIndex<EquipData>& GetEquipCollect() const { return Data().EquipDatas; }
    /// The wearable pieces, and their frames.
    const RecordIndex<EquipData>& GetEquipDatasNoFrame() const;
    const RecordIndex<EquipData>& GetEquipFrame() const;

    // The rest

    const RecordList<TalentData>& GetAllTalentDatas() const { return Data().allTalentData; }
    const RecordList<AchivementData>& GetAllAchivementData() const { return Data().allAchivementData; }
    const RecordList<DropData>& GetAllCollectionData() const { return Data().allDropData; }
    const RecordList<HandbookData>& GetAllHandBookDatas() const { return Data().allHandbookData; }
    RecordList<HandbookData> GetAllHandBookDatasClone() const { return Data().allHandbookData; }
    const GameDataCollection::HandbookIndex& GetHandBookCollect() const { return Data().HandbookCollect; }
    const RecordList<DailyTaskData>& GetAllDailyTaskDatas() const { return Data().allDailyTasData; }
    /// The sign-in days as the designer listed them, and by day in ascending order.
    const RecordList<SevenSignData>& GetDailyTaskDatas() const { return Data().allSevenSignData; }
    const RecordIndex<SevenSignData>& GetSeventSignDictionary() const;
    /// Null when there is no battle pass.
    const BattlePassData* GetBattlePassRewardData() const;

private:
    struct Views;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void TakeOverCollection();
    void TakeOverDownload();
    const GameDataCollection& Data() const;
    const Views& Derived() const;

    AssetHandle<const GameDataCollection> dataCollectionHandle;
    std::shared_ptr<const GameDataCollection> dataCollection;
    std::unique_ptr<Views> views;
};

/// The default world's design data, which must be installed.
GameDataSystem& GameData();

}  // namespace Ember::Game
