/*
 * Fills the records that the first pass declared, with one overload of Read for each kind. Resolve
 * and Link look names up in the shelves, so all declarations must be done first, but a link may
 * point to a record whose fields are still unread. Equipment is stricter: its effects are checked
 * against flags that the item overload sets, so items must be read before it. Several fields get a
 * default that an optional member then overwrites, which fixes the order of those lines. Positions
 * are counted in the collection's lists, whose order must be settled by then.
 */
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/data/reading/DesignReader.h"

namespace Ember::Game {
namespace {

// The names of each enumeration, in the order of its values.
constexpr std::string_view unlockWays = "None Fight EndlessFight Skin Achivement SevenSign";
constexpr std::string_view buffTypes = "PushBack SlowDown";
constexpr std::string_view valueTypes = "Int Float Percentage";
constexpr std::string_view equipTypes = "Ring Bracelet Necklace HeadRing None";
constexpr std::string_view taskTypes = "UpLevel KillMonster WatchAd PassStage BeginStage FinishAllDailyTask";
constexpr std::string_view achievementTypes =
    "ItemUpgrade TalentSurvival TalentUpgrade EKPoint TotalCoins TalentWin EndlessModeLevel";
constexpr std::string_view dropTypes =
    "Coin Hp CollectAllExp Lucky Chest ClearAllEnemy Freeze TempWeapon Equip CollectAllGold";
// The pieces join into one string, so each line but the last needs its closing blank; without it
// two names would merge and the later positions would shift.
constexpr std::string_view effectTypes =
    "None Item AddItem HaveItemToItem InjuryCool Magnet PickGoldCool MinAddDamage LevelAddDamage "
    "TimeSpaceTriggerItem HpTriggerItem HpOneceTriggerItem TriggerGoldManet ActiveSkillUpDamage ActiveSkillCool "
    "ActiveSkillInvincible Flash GoldMagnet ActiveOneSkillInvincible CollectionExpGetGold";

/// Reads {"Power": 0.1, "MaxHp": 20} into as many pairs of fields as there are.
template <class Amount>
void ReadStats(const std::optional<DataNode>& node,
               std::initializer_list<std::pair<RolePropertyType&, Amount&>> slots) {
    // Without the member the slots keep their values, which lets callers test afterwards for a
    // type that is still None.
    if (!node) return;
    for (auto slot = slots.begin(); const auto& [name, amount] : node->Members()) {
        // Checked before the slot is touched, since the end of the list must not be dereferenced.
        // An item's "stats" has two slots, so a third stat is refused; with only one stat the
        // second slot stays as it was.
        if (slot == slots.end()) amount.Fail(fmt::format("there is room for only {} stat(s)", slots.size()));
        slot->first = RolePropertyTypeNamed(name);
        // None doubles as the answer for an unknown name, so a misspelt stat stops the reading
        // here.
        if (slot->first == RolePropertyType::None) amount.Fail("no such stat");
        slot->second = amount.template As<Amount>();
        ++slot;
    }
}

/// Refuses an effect that could never act, for want of the item that it is about.
void CheckItemsOf(const EquipData::EffectItem& effect, const DataNode& node) {
    using enum EquipEffectType;
    // The message is attached to the effect's own node, so the failure points at that entry and
    // not at the whole piece of equipment.
    const auto expect = [&node](bool holds, std::string_view what) {
        if (!holds) node.Fail(fmt::format("this effect needs {}", what));
    };
    // A first level is an item without a predecessor. This relies on prevItem being final, for
    // levels as well as for items that name another in "after".
    const auto isFirstLevel = [](const ItemData* item) { return item && !item->prevItem; };
    // The flags tested below come from the item overload of Read. On an item not yet read they
    // would still hold their defaults, and a valid effect could be refused.
    switch (effect.effectType) {
        case Item:
        case TimeSpaceTriggerItem: return expect(effect.item, "an item");
        case AddItem:
        case ActiveOneSkillInvincible:
            return expect(effect.item && effect.item->isAciveSkill, "an active skill as its item");
        case InjuryCool:
        case Magnet:
        case Flash:
        case HpTriggerItem:
        case HpOneceTriggerItem: return expect(effect.item && effect.item->isWeapon, "a weapon as its item");
        case HaveItemToItem:
            return expect(isFirstLevel(effect.item) && isFirstLevel(effect.getItem),
                          "first levels as its item and getItem");
        // The remaining types are accepted with or without an item. A new type that depends on one
        // needs its own case above.
        default: return;
    }
}

/// Display order defaults to the order of the files.
template <class Record>
int PositionOf(const Record& record, const RecordList<Record>& list) {
    // Compares addresses, not names, so the record must be the very object in the list. The first
    // one gives 0; a record from elsewhere would give the list's size.
    return static_cast<int>(std::ranges::find(list, &record) - list.begin());
}

}  // namespace

void DesignReader::Read(const DataNode& node, ItemData& item) {
    // The prefix and the record's name make the key for a text that is written out here; a text
    // that names a key keeps that one.
    ReadText(node, "name", "Item_Name_" + item.name, {item.itemName, item.itemName_cn, item.ItemNameLocal});
    ReadText(node, "description", "Item_Description_" + item.name,
             {item.itemDescription, item.itemDescription_cn, item.ItemDescLocal});
    ReadPicture(node, item.sprite);
    node.Read("hidden", item.isHiddenItem);
    // A predecessor that is already set wins, so "after" links only an item that has none yet.
    if (const auto after = node.Find("after"); after && !item.prevItem) item.prevItem = Resolve<ItemData>(*after);

    ReadAsset(node, "template", Asset::Template, item.weaponData.weaponPrefab);
    // Having a template is what makes an item a weapon, so this must follow the line that reads
    // it. The skill id below and the equipment checks build on this flag.
    item.isWeapon = !item.weaponData.weaponPrefab.empty();
    // A weapon with id 1004 gets the skill id 1004, and any other item gets 0, unless "skillId"
    // says otherwise. The default must come first or it would overwrite the member.
    item.skillData.internalID = item.isWeapon ? item.internalID : 0;
    node.Read("skillId", item.skillData.internalID);
    node.Read("lifeTime", item.lifeTime);
    node.Read("growth", item.weaponDamageGrowPerLevel);
    ReadAsset(node, "muzzle", Asset::Template, item.fireParticle);
    ReadAsset(node, "sound", Asset::SoundGroup, item.soundID);
    item.hasSound = !item.soundID.empty();

    ReadStats<float>(node.Find("stats"), {{item.propertyType, item.addition}, {item.propertyType2, item.addition2}});

    node.Read("equipSkill", item.isEquipSkill);
    node.Read("active", item.isAciveSkill);
    node.Read("effectTime", item.EffectTime);
    ReadStats<float>(node.Find("onRelease"), {{item.fireProAddpropertyType, item.fireProAddition}});
    // A stat on release applies with a chance of 1 unless "releaseChance" gives another, and
    // without such a stat the default is 0. The type must have been read by now, and the member
    // must be read after.
    item.fireProAdd = item.fireProAddpropertyType == RolePropertyType::None ? 0 : 1;
    node.Read("releaseChance", item.fireProAdd);
    ReadStats<float>(node.Find("startBonus"), {{item.extraPropertyType, item.extraAddition}});
    item.ExtraProperty = item.extraPropertyType != RolePropertyType::None;

    if (const auto notes = node.Find("notes")) ReadNotes(*notes, item);
    Link(node, "achievement", item.achivement);
    Link(node, "role", item.roleData);
    ReadEnum(node.Find("unlockWay"), unlockWays, item.unLockWay);
    if (const auto hint = node.Find("unlockHint"))
        item.itemUnLockLoacal = ReadTextKey(*hint, "Item_Unlock_" + item.name);
}

void DesignReader::Read(const DataNode& node, BuffData& buff) {
    buff.buffName = buff.name;
    ReadPicture(node, buff.icon);
    ReadEnum(node["type"], buffTypes, buff.type);
    node.Read("duration", buff.condition);
    node.Read("value", buff.value);
}

void DesignReader::Read(const DataNode& node, PropertyData& property) {
    ReadText(node, "name", "Property_Name_" + property.name,
             {property.propertyName, property.propertyName_cn, property.propertyNameLocal});
    ReadText(node, "description", "Property_Description_" + property.name,
             {property.description, property.description_cn, property.propertyDescLocal});
    ReadPicture(node, property.icon);
    ReadEnum(node.Find("valueType"), valueTypes, property.valueType);
    node.Read("initialValue", property.initialValue);
    node.Read("upgradeValue", property.upgradeValue);
    node.Read("maxLevel", property.maxLevel);
    node.Read("basePrice", property.basePrice);
    node.Read("hidden", property.invisible);
    node.Read("withheld", property.tarnwellInvisible);
    if (const auto notes = node.Find("notes")) ReadNotes(*notes, property);
    // A property with no levels to buy has no place in the upgrade panel. Depends on "maxLevel"
    // having been read above.
    property.invisibleInUpPanle = property.maxLevel == 0;
    property.Index = static_cast<float>(PositionOf(property, collection.allPropertyData));
}

void DesignReader::Read(const DataNode& node, AchivementData& achievement) {
    using enum AchivementData::AchivementType;
    ReadPicture(node, achievement.icon);
    ReadEnum(node["type"], achievementTypes, achievement.achivementType);
    // The type decides which members are looked up. ItemUpgrade takes an item and a value;
    // TalentSurvival and TalentUpgrade take a map, perhaps a talent, and a value; TalentWin takes
    // the map but no value; the others take only the value.
    const auto type = achievement.achivementType;
    if (type == ItemUpgrade) achievement.item = Resolve<ItemData>(node["item"]);
    if (type == TalentSurvival || type == TalentUpgrade || type == TalentWin) {
        achievement.map = Resolve<MapData>(node["map"]);
        Link(node, "talent", achievement.talent);
    }
    if (type != TalentWin) achievement.value = node["value"].As<int>();
    ReadReward(node["reward"], achievement);
}

void DesignReader::Read(const DataNode& node, DropData& drop) {
    ReadText(node, "name", "Drop_Name_" + drop.name, {drop.dropName, drop.dropName_cn, drop.dropNameLocal});
    ReadPicture(node, drop.icon);
    ReadEnum(node["type"], dropTypes, drop.dropType);
    node.Read("count", drop.count);
    node.Read("chestRank", drop.chestRank);
    node.Read("chance", drop.chance);
    node.Read("mustCloseToPick", drop.mustCloseToPick);

    std::string prefab;
    ReadAsset(node, "template", Asset::Template, prefab);
    // A drop without a template keeps its record but is left out of the generation lists.
    if (prefab.empty()) return;
    // The two lists run in parallel: the id at an index belongs to the prefab at the same index,
    // so they must grow together. Reading a drop twice would enter it twice.
    collection.dropGenerateData.dropIds.push_back(drop.internalID);
    collection.dropGenerateData.dropPrefabs.push_back(prefab);
}

void DesignReader::Read(const DataNode& node, HandbookData& entry) {
    // A "drop" takes precedence, and then "item" is not looked at. In the other branch the entry
    // keeps the handbook type it was created with.
    if (const auto drop = node.Find("drop")) {
        entry.handbookType = HandbookData::HandbookType::Collection;
        entry.colletionData = Resolve<DropData>(*drop);
    } else {
        entry.itemData = Resolve<ItemData>(node["item"]);
    }
}

void DesignReader::Read(const DataNode& node, RoleData& role) {
    ReadText(node, "name", "Role_Name_" + role.name, {role.roleName, role.roleName_cn, role.roleNameLocal});
    ReadText(node, "description", "Role_Description_" + role.name,
             {role.roleDescribe, role.roleDescribe_cn, role.roleDescLocal});
    if (const auto text = node.Find("skillText")) role.roleSkillLocal = ReadTextKey(*text, "Role_Skill_" + role.name);
    ReadPicture(node, role.icon);
    // Both indices start as the role's place in the list, so the third role gets 2 for each.
    // "hero" and "order" then replace them independently, which lets several roles share one hero.
    role.playerPrefabeIndex = role.nomalIndex = PositionOf(role, collection.allRoleData);
    node.Read("hero", role.playerPrefabeIndex);
    node.Read("order", role.nomalIndex);
    ReadEnum(node.Find("currency"), currencyNames, role.currency);
    node.Read("price", role.price);
    node.Read("default", role.defaultRole);
    node.Read("hidden", role.isHide);
    ReadStats<int>(node.Find("stats"),
                   {{role.property1, role.value1}, {role.property2, role.value2}, {role.property3, role.value3}});
    if (const auto reward = node.Find("reward")) ReadReward(*reward, role);
    if (const auto notes = node.Find("notes")) ReadNotes(*notes, role);
}

void DesignReader::Read(const DataNode& node, TalentData& talent) {
    ReadText(node, "name", "Talent_Name_" + talent.name,
             {talent.talentName, talent.talentName_cn, talent.talentNameLocal});
    ReadText(node, "description", "Talent_Description_" + talent.name,
             {talent.talentDescribe, talent.talentDescription_cn, talent.talentDescLocal});
    talent.weapon = Resolve<ItemData>(node["weapon"]);
    Link(node, "passive", talent.passiveSkill);
    Link(node, "achievement", talent.achivement);
    // Follows the list order alone; no member overrides it, so moving a talent in the files
    // changes its index.
    talent.TalentIndex = static_cast<float>(PositionOf(talent, collection.allTalentData));
}

void DesignReader::Read(const DataNode& node, MapData& map) {
    ReadText(node, "name", "Map_Name_" + map.name, {map.mapName, map.mapName_cn, map.mapNameLocal});
    ReadText(node, "description", "Map_Description_" + map.name,
             {map.mapDescribe, map.mapDescribe_cn, map.mapDescLocal});
    ReadPicture(node, map.icon);
    node.Read("ground", map.mapDex);
    node.Read("playTime", map.playTime);
    node.Read("tutorial", map.invisible);
    node.Read("endless", map.isEndlessMode);
    ReadAsset(node, "schedule", Asset::Schedule, map.enemySpawnerData);
    ReadAsset(node, "music", Asset::Playlist, map.musicPlayList);
    Link(node, "achievement", map.achivementData);
    map.equipDropList = ReadEquipDrops(node);
    // The braces fill the fields by position: the rewards by level come first, then the repeated
    // ones.
    map.endlessModeRewardData = {ReadRewards(node, "levelRewards"), ReadRewards(node, "repeatRewards")};
}

void DesignReader::Read(const DataNode& node, DailyTaskData& task) {
    ReadText(node, "name", "DailyTask_Name_" + task.name,
             {task.dailyTaskName, task.dailyTaskName_cn, task.dailyTaskNameLocal});
    ReadText(node, "description", "DailyTask_Description_" + task.name,
             {task.dailyTaskDescribe, task.dailyTaskDescribe_cn, task.dailyTaskDescLocal});
    ReadEnum(node["type"], taskTypes, task.dailyTaskType);
    task.taskTarget = node["target"].As<int>();
    node.Read("passExp", task.battlePassExp);
    ReadReward(node["reward"], task);
}

/// A piece and its frame are both read from the one entry.
void DesignReader::Read(const DataNode& node, EquipData& equipment) {
    const std::string& name = equipment.name;
    // The key is built from the record's name with the same prefixes as for items, so a name
    // shared by an item and a piece would give both the same key.
    ReadText(node, "name", "Item_Name_" + name, {equipment.itemName, equipment.itemName_cn, equipment.ItemNameLocal});
    ReadText(node, "description", "Item_Description_" + name,
             {equipment.itemDescription, equipment.itemDescription_cn, equipment.ItemDescLocal});
    ReadPicture(node, equipment.sprite);
    ReadEnum(node["type"], equipTypes, equipment.equipType);
    // Piece and frame stand side by side in the list, so halving gives both the same number:
    // places 6 and 7 both become 3. This needs PriceData to be set beforehand and every pair to
    // begin at an even place.
    equipment.dex = PositionOf(*equipment.PriceData, collection.allEquipData) / 2;
    equipment.piecesNumber = node["pieces"].As<std::vector<int>>();
    node.Read("default", equipment.isDefault);
    Link(node, "role", equipment.roleData);
    ReadEnum(node.Find("unlockWay"), unlockWays, equipment.unlockWay);
    if (const auto hint = node.Find("unlockHint"))
        equipment.ItemUnLockLocal = ReadTextKey(*hint, "Item_Unlock_" + name);
    // A record that is not the piece itself stops here and keeps its effect and line lists as they
    // were.
    if (equipment.isEquip) ReadTiers(node["tiers"], equipment);
}

void DesignReader::ReadTiers(const DataNode& node, EquipData& equipment) {
    const std::array effects{&equipment.EffectItems1, &equipment.EffectItems2, &equipment.EffectItems3,
                             &equipment.EffectItems4};
    const std::array lines{&equipment.desList1, &equipment.desList2, &equipment.desList3, &equipment.desList4};
    const auto tiers = node.Items();
    // Exactly this many tiers must be present, because the loop below uses the tier as an index
    // into the arrays above. tierCount must therefore not exceed their four lists.
    if (tiers.size() != EquipData::tierCount) node.Fail(fmt::format("expected {} tiers", EquipData::tierCount));

    for (size_t tier = 0; tier < tiers.size(); ++tier) {
        for (const DataNode& entry : ItemsOf(tiers[tier], "effects")) {
            EquipData::EffectItem& effect = effects[tier]->emplace_back();
            ReadEnum(entry["type"], effectTypes, effect.effectType);
            Link(entry, "item", effect.item);
            Link(entry, "getItem", effect.getItem);
            entry.Read("value", effect.value);
            entry.Read("value1", effect.value1);
            // Comes after both links, since it judges the items they set.
            CheckItemsOf(effect, entry);
        }
        // Every tier shows all four lines, lit as far as it reaches.
        const auto key = ReadTextKey(tiers[tier]["text"], fmt::format("Item_Tier{}_{}", tier + 1, equipment.name));
        // Each tier adds its line to all four lists, lit from its own tier upwards. The second
        // tier, at index 1, adds an unlit line to desList1 and lit ones to the rest. In the end
        // desList1 holds lit, unlit, unlit, unlit, and desList4 has all four lit.
        for (size_t shownAt = 0; shownAt < lines.size(); ++shownAt) lines[shownAt]->push_back({key, shownAt >= tier});
    }
}

void DesignReader::Read(const DataNode& node, SevenSignData& day) {
    // The id doubles as the day number, so the ids of these records carry meaning and cannot be
    // chosen freely.
    day.Day = day.internalID;
    for (const DataNode& reward : node["rewards"].Items()) ReadReward(reward, day.RewardList.emplace_back());
}

void DesignReader::Read(const DataNode& node, BattlePassData& pass) {
    pass.baseExp = node["baseExp"].As<int>();
    node.Read("expPerLevel", pass.LeveladdExp);
    node.Read("winExp", pass.vectoryAddExp);
    node.Read("lossExp", pass.failAddExp);
    for (const DataNode& levels : node["seasons"].Items()) {
        BattlePassRewardData& season = pass.BattlePassRewardDatas.emplace_back();
        // Taken after the season has been added, so in a list that starts empty the ids run from 1
        // in file order. Inserting a season renumbers those after it.
        season.internalID = static_cast<int>(pass.BattlePassRewardDatas.size());
        // Starts again at 1 for each season. A level's number is its place in the list, so a level
        // without rewards still needs an entry to keep the later numbers right.
        for (int number = 1; const DataNode& level : levels.Items()) {
            season.Reward.push_back({number++, ReadRewards(level, "free"), ReadRewards(level, "premium")});
        }
    }
}

// Handles one key with its list of names and appends in file order, so a second call with the same
// key adds to the defaults and does not replace them.
void DesignReader::ReadDefaults(const std::string& key, const DataNode& names) {
    DefaultUnlockedData& defaults = collection.defaultUnlockedData;
    for (const DataNode& name : names.Items()) {
        if (key == "properties") {
            defaults.propertys.push_back(Resolve<PropertyData>(name));
        } else if (key == "roles") {
            defaults.rewardRoles.push_back(Resolve<RoleData>(name));
        } else if (key == "maps") {
            // Maps are kept by id, while the other kinds keep the record itself. The id must be
            // final by now, as a copy is stored.
            defaults.mapIds.push_back(Resolve<MapData>(name)->internalID);
        } else if (key == "items") {
            defaults.items.push_back(Resolve<ItemData>(name));
        } else if (key == "talents") {
            defaults.talents.push_back(Resolve<TalentData>(name));
        } else {
            names.Fail("unknown field");
        }
    }
}

}  // namespace Ember::Game
