#pragma once

#include <map>
#include <memory>

#include "core/data/BattleRecords.h"
#include "core/data/EquipData.h"
#include "core/data/HallRecords.h"
#include "core/data/ItemData.h"
#include "core/data/RecordIndex.h"
#include "core/data/RoleData.h"

namespace Ember::Game {

/// What a new player owns.
struct DefaultUnlockedData {
    RecordList<PropertyData> propertys;
    RecordList<RoleData> rewardRoles;
    std::vector<int> mapIds;
    RecordList<ItemData> items;
    RecordList<TalentData> talents;
};

/// Each drop's object template, paired by position.
struct DropGenerateData {
    std::vector<int> dropIds;
    std::vector<std::string> dropPrefabs;
};

/// Owns every design record. The lists are in the designer's order; the indexes are made from them.
class GameDataCollection : public std::enable_shared_from_this<GameDataCollection> {
public:
    static constexpr std::string_view address = "game_data";

    /// For the asset service: reads what `bake` wrote to "<address>.json".
    static std::shared_ptr<const GameDataCollection> Load(std::string_view address);

    /// Item or drop id to the id of its entry in the collection book.
    using HandbookIndex = std::map<HandbookData::HandbookType, std::map<int, int>>;

    DefaultUnlockedData defaultUnlockedData;
    DropGenerateData dropGenerateData;
    RecordList<ItemData> allItemData;  ///< Every level of every item.
    RecordList<BuffData> allBuffData;
    RecordList<PropertyData> allPropertyData;
    RecordList<AchivementData> allAchivementData;
    RecordList<DropData> allDropData;
    RecordList<HandbookData> allHandbookData;
    RecordList<RoleData> allRoleData;
    RecordList<TalentData> allTalentData;
    RecordList<MapData> allMapData;
    RecordList<DailyTaskData> allDailyTasData;
    RecordList<EquipData> allEquipData;
    RecordList<SevenSignData> allSevenSignData;
    RecordList<BattlePassData> allBattlePassData;

    RecordList<ItemData> rootItems;                  ///< First levels; of hidden items only the active skills.
    std::map<int, RecordList<ItemData>> itemChains;  ///< Root id to its levels, the root first.
    RecordIndex<ItemData> itemData;
    RecordIndex<PropertyData, RolePropertyType> propertyData;
    RecordIndex<AchivementData> achivementDatas;
    RecordIndex<DropData> dropDatas;
    RecordIndex<RoleData> roleDatas;
    RecordIndex<MapData> MapDatas;
    RecordIndex<TalentData> TalentDatas;
    RecordIndex<HandbookData> HandbookDatas;
    RecordIndex<EquipData> EquipDatas;
    RecordIndex<SevenSignData> SevenSignDatas;
    RecordIndex<BattlePassData> BattlePassDatas;
    RecordIndex<DailyTaskData> DailyTaskDatas;
    HandbookIndex HandbookCollect;
    std::map<int, std::string> dropGenerateDatas;  ///< Drop id to the address of its object template.

    /// Appends a new record to one of the lists.
    template <class Record>
    Record& Add(RecordList<Record>& list) {
        auto record = std::make_shared<Record>();
        list.push_back(record.get());
        records.push_back(record);
        return *record;
    }

    /// Once all records are in: links each item to its next level by their `prevItem`, and fills the indexes.
    void BuildDataChains();

private:
    void LinkItemChains();
    void FillIndexes();

    std::vector<std::shared_ptr<void>> records;
};

}  // namespace Ember::Game
