/*
 * Holds the loaded design data and answers queries on it. Creation loads the blob and requests the
 * collection; each update then polls for the finished collection and for a downloaded blob.
 * SetCollection is where the collection changes, and it rebuilds the derived lists and indexes
 * along with it. Most getters read either the collection or those derived views and require that
 * loading is done, while the lookups by id or type give null before that.
 */
#include "core/data/GameDataSystem.h"

#include <algorithm>
#include <functional>

#include "engine/base/Log.h"

namespace Ember::Game {
namespace {

// Works on its own copy, so the source list keeps its records and order. std::invoke lets the
// predicate be a lambda or a pointer to a bool member.
template <class Record, class Predicate>
RecordList<Record> Where(RecordList<Record> records, Predicate keep) {
    std::erase_if(records, [&](const Record* record) { return !std::invoke(keep, *record); });
    return records;
}

// The sort is stable: records with equal keys keep their order, which makes it possible to sort by
// two keys in two passes.
template <class Record, class Projection>
RecordList<Record> SortedBy(RecordList<Record> records, Projection key) {
    std::ranges::stable_sort(records, {}, key);
    return records;
}

// The key is read through the record pointer and defaults to the id; signInDays passes the day
// instead.
template <class Record, class Projection = int DesignRecord::*>
RecordIndex<Record> Indexed(const RecordList<Record>& records, Projection key = &DesignRecord::internalID) {
    RecordIndex<Record> index;
    for (const Record* record : records) index.Set(std::invoke(key, record), record);
    return index;
}

template <class Record>
const Record* FirstOrNull(const RecordList<Record>& records) {
    return records.empty() ? nullptr : records.front();
}

}  // namespace

/// What is derived from the collection, once.
struct GameDataSystem::Views {
    // Must stay the first member: the initializers below run in declaration order and read it. It
    // is a reference, so the collection has to outlive the views.
    const GameDataCollection& data;

    RecordIndex<ItemData> rootItems = Indexed(data.rootItems);
    RecordIndex<ItemData> activeSkills = Indexed(Where(data.rootItems, &ItemData::isAciveSkill));
    RecordList<PropertyData> powerUps = Where(data.allPropertyData, [](const PropertyData& property) {
        return !property.tarnwellInvisible && !property.invisibleInUpPanle;
    });

    // Must come before rolesById and rolesByCurrency, which are built from it.
    RecordList<RoleData> roles = SortedBy(Where(data.allRoleData, std::not_fn(&RoleData::isHide)), &RoleData::Index);
    RecordIndex<RoleData> rolesById = Indexed(roles);
    // The later sort is the main key: currency first, then rank within one currency. With currency
    // A before B, the roles B2, A3, B1 become B1, B2, A3 by rank and then A3, B1, B2.
    RecordList<RoleData> rolesByCurrency = SortedBy(SortedBy(roles, &RoleData::Rank), &RoleData::currency);

    RecordList<MapData> visibleMaps = Where(data.allMapData, std::not_fn(&MapData::invisible));
    RecordList<MapData> stages = Where(visibleMaps, std::not_fn(&MapData::isEndlessMode));
    // Taken from all maps, not from visibleMaps, so an endless map counts even when it is
    // invisible.
    RecordList<MapData> endlessMaps = Where(data.allMapData, &MapData::isEndlessMode);

    RecordIndex<EquipData> wearables = Indexed(Where(data.EquipDatas.Values(), &EquipData::isEquip));
    RecordIndex<EquipData> frames = Indexed(Where(data.EquipDatas.Values(), std::not_fn(&EquipData::isEquip)));
    // Sorted first, so that the index is filled in ascending order of day.
    RecordIndex<SevenSignData> signInDays =
        Indexed(SortedBy(data.allSevenSignData, &SevenSignData::Day), &SevenSignData::Day);
};

GameDataSystem::GameDataSystem(World& world) : System(world) {}

// Defined here because the unique_ptr can only delete Views where that type is complete.
GameDataSystem::~GameDataSystem() = default;

GameDataSystem* GameDataSystem::Find() {
    return World::Default() ? World::Default()->FindSystem<GameDataSystem>() : nullptr;
}

GameDataSystem& GameData() {
    GameDataSystem* system = GameDataSystem::Find();
    Require(system, "the default world has the design data");
    return *system;
}

void GameDataSystem::OnCreate() {
    // Only starts the load; TakeOverCollection picks up the result in a later update.
    dataCollectionHandle = Assets::LoadAsync<GameDataCollection>(GameDataCollection::address);
    const auto file = Assets::Resolve(GameDataBlob::fileName);
    Log::Info("开始加载game_data.bytes:{}", file.string());
    gameDataBlob = Blob<GameDataBlob>::Load(file);
}

void GameDataSystem::OnUpdate() {
    TakeOverCollection();
    TakeOverDownload();
}

void GameDataSystem::TakeOverDownload() {
    // Without a request there is nothing to ask, and a request that has no file yet stays set and
    // is asked again at the next update.
    const auto file = requestAsyncOperation ? requestAsyncOperation() : std::nullopt;
    if (!file) return;
    // Cleared before parsing, so each request delivers one file at most, whatever the parser makes
    // of it.
    requestAsyncOperation = nullptr;
    gameDataBlob = Blob<GameDataBlob>::Parse(*file, GameDataBlob::fileName);
}

void GameDataSystem::TakeOverCollection() {
    const GameDataCollection* loaded = dataCollectionHandle.Result();
    if (!loaded) return;
    Log::Info("数据加载完毕");
    // Shares ownership with the loaded asset, because SetCollection releases the handle and this
    // system must keep the collection alive by itself.
    SetCollection(loaded->shared_from_this());
}

void GameDataSystem::OnDestroy() {
    // A null collection drops the views too, and IsLoaded turns false.
    SetCollection(nullptr);
}

const GameDataCollection* GameDataSystem::GetCollection() const {
    // Before the takeover this asks the handle, so it can give a collection while IsLoaded is
    // still false.
    return IsLoaded() ? dataCollection.get() : dataCollectionHandle.Result();
}

void GameDataSystem::SetCollection(std::shared_ptr<const GameDataCollection> collection) {
    // The views go first: they refer to the collection, so the old ones must be gone before the
    // old collection is let go, and the new ones must be built before the move empties the
    // parameter.
    views.reset(collection ? new Views{*collection} : nullptr);
    dataCollection = std::move(collection);
    dataCollectionHandle.Release();
}

const GameDataCollection& GameDataSystem::Data() const {
    Require(IsLoaded(), "the design data has loaded");
    return *dataCollection;
}

// Testing the collection covers the views as well, since SetCollection sets and clears both
// together.
const GameDataSystem::Views& GameDataSystem::Derived() const {
    Require(IsLoaded(), "the design data has loaded");
    return *views;
}

// IsLoaded is tested first because Data requires it; the other lookups of this kind do the same.
const ItemData* GameDataSystem::TryGetItemData(int id) const {
    return IsLoaded() ? Data().itemData.Find(id) : nullptr;
}

const PropertyData* GameDataSystem::TryGetPropertyData(RolePropertyType type) const {
    return IsLoaded() ? Data().propertyData.Find(type) : nullptr;
}

const AchivementData* GameDataSystem::TryGetAchiveData(int id) const {
    return IsLoaded() ? Data().achivementDatas.Find(id) : nullptr;
}

const DropData* GameDataSystem::TryGetCollectionData(int id) const {
    return IsLoaded() ? Data().dropDatas.Find(id) : nullptr;
}

// Searches all roles, so it also finds hidden ones, which GetAllRoleDataDic leaves out.
const RoleData* GameDataSystem::TryGetRoleData(int id) const {
    return IsLoaded() ? Data().roleDatas.Find(id) : nullptr;
}

const MapData* GameDataSystem::TryGetMapData(int id) const {
    return IsLoaded() ? Data().MapDatas.Find(id) : nullptr;
}

const TalentData* GameDataSystem::TryGetTalentData(int id) const {
    return IsLoaded() ? Data().TalentDatas.Find(id) : nullptr;
}

const HandbookData* GameDataSystem::TryGetHandBookData(int id) const {
    return IsLoaded() ? Data().HandbookDatas.Find(id) : nullptr;
}

const RecordIndex<ItemData>& GameDataSystem::GetAllRootItemDic() const {
    return Derived().rootItems;
}

const RecordIndex<ItemData>& GameDataSystem::GetActiveSkillData() const {
    return Derived().activeSkills;
}

const RecordList<PropertyData>& GameDataSystem::GetAllPropertyInUp() const {
    return Derived().powerUps;
}

const RecordList<RoleData>& GameDataSystem::GetAllRoleDatas() const {
    if (IsLoaded()) return Derived().roles;
    // Static, because the caller gets a reference that must outlive this call.
    static const RecordList<RoleData> none;
    Log::Info("GetCollection() == null");
    return none;
}

const RecordIndex<RoleData>& GameDataSystem::GetAllRoleDataDic() const {
    return Derived().rolesById;
}

const RecordList<RoleData>& GameDataSystem::GetAllRoleDatasClone() const {
    return Derived().rolesByCurrency;
}

void GameDataSystem::SetRoleOrder(RecordList<RoleData> roles) {
    // Compares against the visible roles, so a list with a missing, doubled or hidden role is
    // refused.
    Require(std::ranges::is_permutation(roles, Derived().roles), "an order holds every visible role once");
    // Only this list changes; GetAllRoleDatas keeps the display order. The new order lasts until
    // SetCollection builds fresh views.
    views->rolesByCurrency = std::move(roles);
}

const RecordList<MapData>& GameDataSystem::GetAllMapDatasExInvisible() const {
    return Derived().visibleMaps;
}

const RecordList<MapData>& GameDataSystem::GetAllMapExEndlessMode() const {
    return Derived().stages;
}

const RecordIndex<EquipData>& GameDataSystem::GetEquipDatasNoFrame() const {
    return Derived().wearables;
}

const RecordIndex<EquipData>& GameDataSystem::GetEquipFrame() const {
    return Derived().frames;
}

const RecordIndex<SevenSignData>& GameDataSystem::GetSeventSignDictionary() const {
    return Derived().signInDays;
}

RecordList<ItemData> GameDataSystem::GetAllRootWeaponItemData() const {
    return Where(Data().rootItems,
                 [](const ItemData& item) { return item.isWeapon && !item.isAciveSkill && !item.isHiddenItem; });
}

RecordList<ItemData> GameDataSystem::GetAllRootSkillItemData() const {
    // The root list still contains hidden active skills, and the hidden test takes them out.
    return Where(Data().rootItems, [](const ItemData& item) { return !item.isWeapon && !item.isHiddenItem; });
}

// With showInvisible set, every property passes; otherwise only those not marked invisible. The
// list is built anew on each call.
RecordList<PropertyData> GameDataSystem::GetAllPropertyDatas(bool showInvisible) const {
    return Where(Data().allPropertyData,
                 [&](const PropertyData& property) { return showInvisible || !property.invisible; });
}

const MapData* GameDataSystem::GetEndlessMode() const {
    return Derived().endlessMaps.empty() ? nullptr : Derived().endlessMaps.back();
}

const MapData* GameDataSystem::GetGuideMap() const {
    const auto isGuide = [](const MapData& map) { return map.invisible || map.name == "Map0"; };
    if (const MapData* guide = FirstOrNull(Where(Data().allMapData, isGuide))) return guide;
    Log::Info("使用第零个");
    // The fallback when no map qualifies; null only if there are no maps at all.
    return FirstOrNull(Data().allMapData);
}

const MapData* GameDataSystem::GetVisibleMapData() const {
    return FirstOrNull(Where(Data().allMapData, &MapData::invisible));
}

const BattlePassData* GameDataSystem::GetBattlePassRewardData() const {
    return FirstOrNull(Data().allBattlePassData);
}

int RoleHelper::GetRoleQualit(int id) {
    // Looks among the visible roles only, so a hidden role gives -1 just as an unknown id does.
    // The design data must have loaded.
    const RoleData* role = GameData().GetAllRoleDataDic().Find(id);
    return role ? role->Rank() : -1;
}

}  // namespace Ember::Game
