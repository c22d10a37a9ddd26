/*
 * Derives the chains and indexes of a collection from its plain record lists. The first step turns
 * each item's link to its previous level into a forward link, then walks these from the first
 * levels to list every chain. The second step fills the lookups by id, type and handbook subject,
 * so all records must be in the lists before either runs.
 */
#include "core/data/GameDataCollection.h"

#include "engine/base/Log.h"

namespace Ember::Game {
namespace {

template <class Record>
void IndexById(const RecordList<Record>& records, RecordIndex<Record>& index) {
    for (const Record* record : records) index.Set(record->internalID, record);
}

}  // namespace

void GameDataCollection::BuildDataChains() {
    LinkItemChains();
    FillIndexes();
}

void GameDataCollection::LinkItemChains() {
    for (const ItemData* item : allItemData) {
        if (!item->prevItem) continue;
        // The collection made every record, and none of them const.
        auto& previous = const_cast<ItemData&>(*item->prevItem);
        // The first item to claim a previous level keeps it. If B and C both name A, A leads to B;
        // C is logged, and being neither a root nor linked, it appears in no chain.
        if (previous.nextItem && previous.nextItem != item) {
            Log::Error("道具存在多个序列的情况 {}", item->name);
        } else {
            previous.nextItem = item;
        }
    }

    // Emptied first, since the loop below appends and a second build would otherwise list each
    // level twice.
    rootItems.clear();
    itemChains.clear();
    for (const ItemData* root : allItemData) {
        if (root->prevItem || (root->isHiddenItem && !root->isAciveSkill)) continue;
        rootItems.push_back(root);
        // Items A, B after A, and C after B give the one root A and the chain A, B, C under A's
        // id.
        for (const ItemData* level = root; level; level = level->nextItem) itemChains[root->ID()].push_back(level);
    }
}

void GameDataCollection::FillIndexes() {
    IndexById(allItemData, itemData);
    IndexById(allAchivementData, achivementDatas);
    IndexById(allDropData, dropDatas);
    IndexById(allRoleData, roleDatas);
    IndexById(allMapData, MapDatas);
    IndexById(allTalentData, TalentDatas);
    IndexById(allHandbookData, HandbookDatas);
    IndexById(allSevenSignData, SevenSignDatas);
    IndexById(allBattlePassData, BattlePassDatas);
    IndexById(allDailyTasData, DailyTaskDatas);

    for (const EquipData* equipment : allEquipData) {
        // Only logged: the repeated piece is still passed to Set.
        if (EquipDatas.contains(equipment->ID())) Log::Error("有重复的装备id+{}", equipment->name);
        EquipDatas.Set(equipment->ID(), equipment);
    }
    for (const PropertyData* property : allPropertyData) propertyData.Set(property->propertyType, property);
    for (size_t i = 0; i < dropGenerateData.dropIds.size(); ++i) {
        // The lists are paired by position, so a template list shorter than the id list makes at()
        // throw. A repeated drop id keeps its last template.
        dropGenerateDatas[dropGenerateData.dropIds[i]] = dropGenerateData.dropPrefabs.at(i);
    }
    for (const HandbookData* entry : allHandbookData) {
        // The type decides which of the two pointers counts. An entry whose pointer is null is
        // left out of the reverse lookup.
        const DesignRecord* subject = entry->itemData;
        if (entry->handbookType == HandbookData::HandbookType::Collection) subject = entry->colletionData;
        if (subject) HandbookCollect[entry->handbookType][subject->ID()] = entry->ID();
    }
}

}  // namespace Ember::Game
