/*
 * Turns design files into a linked collection in two passes. The first creates an empty record for
 * each entry and files it by name and id on the shelf of its type; the second fills the records
 * in, so a reference can point to a record that stands later or in another file. After that come
 * the defaults, then the numbering of item levels, which also rejects loops and forks, and last
 * the collection's own chains. The environment is told of pictures, assets and texts along the
 * way.
 */
#include "core/data/reading/DesignReader.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/TextUtil.h"
#include "engine/render/Sprite.h"

namespace Ember::Game {
namespace {

constexpr std::array<std::string_view, 14> sections{"items",     "buffs",  "properties", "achievements", "drops",
                                                    "handbook",  "roles",  "talents",    "maps",         "dailyTasks",
                                                    "equipment", "signIn", "battlePass", "defaults"};

/// By the value of `RewardType`.
constexpr std::array<std::string_view, 15> rewardNames{
    "None",        "Coin",  "Map",   "Item",     "Property",       "Role",      "Talent", "Diamond",
    "EndlessMode", "Equip", "Skill", "SkillPos", "EquipFrameDrop", "SliverBox", "GoldBox"};

// The highest slot that a `SkillPos` reward can name; slots count from 1.
constexpr int skillSlotCount = 3;

// Zero and negative numbers are reported at the node itself.
int ReadCount(const DataNode& node) {
    if (node.As<int>() < 1) node.Fail("expected 1 or more");
    return node.As<int>();
}

}  // namespace

const Sprite* DesignEnvironment::Picture(const DataNode& address) {
    return Sprite::Get(address.As<std::string>());
}

bool IsDesignSection(std::string_view name) {
    return std::ranges::find(sections, name) != sections.end();
}

std::shared_ptr<GameDataCollection> ReadDesignData(std::span<const DataNode> files, DesignEnvironment& environment) {
    auto collection = std::make_shared<GameDataCollection>();
    DesignReader(files, environment, *collection).Run();
    return collection;
}

// The address leads to one JSON object, each member of which is a whole design file. The members'
// names are dropped.
std::shared_ptr<const GameDataCollection> GameDataCollection::Load(std::string_view address) {
    std::vector<DataNode> files;
    for (const auto& [name, file] : DataNode::ReadFile(Assets::Resolve(fmt::format("{}.json", address))).Members()) {
        files.push_back(file);
    }
    DesignEnvironment environment;
    return ReadDesignData(files, environment);
}

// A missing list reads as an empty one, so callers need no check.
std::vector<DataNode> ItemsOf(const DataNode& node, std::string_view key) {
    const auto list = node.Find(key);
    return list ? list->Items() : std::vector<DataNode>();
}

// The result follows the order of the words in `names`: with "X Y Z", a node holding "Y" gives 1.
int PositionAmong(std::string_view names, const DataNode& node) {
    const auto list = TextUtil::Split(names, ' ');
    const auto name = std::ranges::find(list, node.As<std::string>());
    if (name == list.end()) node.Fail(fmt::format("expected one of: {}", names));
    return static_cast<int>(name - list.begin());
}

void DesignReader::Run() {
    DeclareEverything();
    const auto readAll = [this](auto& shelf) {
        for (auto& [record, node] : shelf.entries) {
            environment.Source(*record, node);
            Read(node, *record);
        }
    };
    // The shelves are of different record types, so a fold over the tuple takes the place of a
    // loop. No record is read before all are declared.
    std::apply([&](auto&... shelf) { (readAll(shelf), ...); }, shelves);
    for (const auto& [key, names] : Section("defaults")) ReadDefaults(key, names);
    // Loops and forks are reported here, before the chains are built from the records.
    NumberItemLevels();
    collection.BuildDataChains();
}

// Joins the section's members from all files, in the order of the files. A name found in two of
// them stays in the list twice, which lets `Declare` report it.
std::vector<std::pair<std::string, DataNode>> DesignReader::Section(std::string_view name) const {
    std::vector<std::pair<std::string, DataNode>> members;
    for (const DataNode& file : files) {
        if (const auto section = file.Find(name)) std::ranges::copy(section->Members(), std::back_inserter(members));
    }
    return members;
}

// Creates the record and queues it with its node for the second pass. Names and ids need to be
// unique only within a record type, as each type has its own shelf. The shelf keeps the record's
// address, so the record must not move afterwards.
template <class Record>
Record& DesignReader::Declare(RecordList<Record>& list, const std::string& name, int id, const DataNode& node) {
    Shelf<Record>& shelf = ShelfOf<Record>();
    Record& record = collection.Add(list);
    record.name = name;
    record.internalID = id;
    if (!shelf.byName.emplace(name, &record).second) node.Fail(fmt::format("duplicate name \"{}\"", name));
    // `emplace` leaves the earlier entry in place, so `holder` is the record that took the id
    // first.
    if (const auto [holder, isNew] = shelf.byId.emplace(id, &record); !isNew) {
        node.Fail(fmt::format("duplicate id {}, which \"{}\" has too", id, holder->second->name));
    }
    shelf.entries.emplace_back(&record, node);
    return record;
}

template <class Record>
void DesignReader::DeclareAll(std::string_view section, RecordList<Record>& list) {
    for (const auto& [name, node] : Section(section)) Declare(list, name, node["id"].template As<int>(), node);
}

// An item is one object, or an array with an object for each level. The first level keeps the
// plain name and later ones get a number: "sword" with id 100 and three levels gives "sword",
// "sword_2" with 101 and "sword_3" with 102.
void DesignReader::DeclareItem(const std::string& name, const DataNode& node) {
    const auto levels = node.IsArray() ? node.Items() : std::vector{node};
    if (levels.empty()) node.Fail("expected at least one level");

    DataNode settings = levels.front();
    const ItemData* previous = &Declare(collection.allItemData, name, settings["id"].As<int>(), settings);
    for (size_t i = 1; i < levels.size(); ++i) {
        // Settings pile up from level to level, so a level states only what changes from the one
        // before.
        settings = levels[i].Over(settings);
        const int stated = settings["id"].As<int>();
        // The merged settings have the inherited id, so the level's own node is asked whether it
        // states one. Without this check, a level with no id would repeat an earlier one and fail
        // as a duplicate.
        const int id = levels[i].Find("id") ? stated : previous->internalID + 1;
        ItemData& level = Declare(collection.allItemData, fmt::format("{}_{}", name, i + 1), id, settings);
        // Links the level to the one before and makes it the predecessor of the next in a single
        // step.
        level.prevItem = std::exchange(previous, &level);
    }
}

void DesignReader::DeclareEverything() {
    for (const auto& [name, node] : Section("items")) DeclareItem(name, node);
    for (const auto& [name, node] : Section("properties")) {
        const auto type = RolePropertyTypeNamed(name);
        if (type == RolePropertyType::None) node.Fail("no such stat");
        // The stat's number serves as the record's id, so the file states none.
        Declare(collection.allPropertyData, name, static_cast<int>(type), node).propertyType = type;
    }
    // One entry makes two records, the piece and its frame, both read from the same node. Both
    // take their price from the frame, which therefore points to itself.
    for (const auto& [name, node] : Section("equipment")) {
        EquipData& piece = Declare(collection.allEquipData, name, node["id"].As<int>(), node);
        EquipData& frame = Declare(collection.allEquipData, name + "_frame", node["frameId"].As<int>(), node);
        piece.isEquip = true;
        piece.PriceData = frame.PriceData = &frame;
    }
    DeclareAll("buffs", collection.allBuffData);
    DeclareAll("achievements", collection.allAchivementData);
    DeclareAll("drops", collection.allDropData);
    DeclareAll("handbook", collection.allHandbookData);
    DeclareAll("roles", collection.allRoleData);
    DeclareAll("talents", collection.allTalentData);
    DeclareAll("maps", collection.allMapData);
    DeclareAll("dailyTasks", collection.allDailyTasData);
    DeclareAll("signIn", collection.allSevenSignData);
    DeclareAll("battlePass", collection.allBattlePassData);
}

// A level's number is 1 plus the count of its predecessors: the third in a chain passes two and
// goes from 1 to 3. This relies on `Level` still being 1 at the start.
void DesignReader::NumberItemLevels() {
    const auto& items = ShelfOf<ItemData>().entries;
    std::set<const ItemData*> continued;
    for (const auto& [item, node] : items) {
        for (const ItemData* before = item->prevItem; before; before = before->prevItem) {
            // Without a loop, a chain among 5 items can reach level 5 at most, so a 6 proves that
            // the walk is going round.
            if (++item->Level > std::ssize(items)) node.Fail("cyclic chain of levels");
        }
        // The insertion fails when another item has already named the same predecessor, which
        // means that the chain forks.
        if (item->prevItem && !continued.insert(item->prevItem).second) {
            node.Fail(fmt::format("\"{}\" has a next level already", item->prevItem->name));
        }
    }
}

// A missing member leaves the field as it was, and the environment hears nothing.
void DesignReader::ReadAsset(const DataNode& node, std::string_view key, Asset kind, std::string& field) {
    if (const auto name = node.Find(key)) {
        field = name->As<std::string>();
        environment.Refer(kind, *name);
    }
}

void DesignReader::ReadPicture(const DataNode& node, const Sprite*& field) {
    if (const auto address = node.Find("icon")) field = environment.Picture(*address);
}

// A string is the key of an existing text. Anything else holds the text itself, which goes to the
// environment under `ownKey`.
std::string DesignReader::ReadTextKey(const DataNode& text, std::string ownKey) {
    if (text.IsString()) {
        environment.Refer(Asset::TextKey, text);
        return text.As<std::string>();
    }
    environment.OutputLocalization(ownKey, text);
    return ownKey;
}

void DesignReader::ReadText(const DataNode& node, std::string_view member, std::string ownKey, TextFields fields) {
    const auto text = node.Find(member);
    if (!text) return;
    fields.key = ReadTextKey(*text, std::move(ownKey));
    if (text->IsObject()) {
        text->Read("en", fields.base);
        text->Read("cn", fields.chinese);
    }
}

void DesignReader::ReadReward(const DataNode& node, Reward& reward) {
    // The search goes in table order, not file order: an entry with both "Diamond" and "Coin"
    // counts as `Coin`.
    const auto name =
        std::ranges::find_if(rewardNames, [&](std::string_view one) { return node.Find(one).has_value(); });
    if (name == rewardNames.end()) node.Fail(R"(expected a reward such as {"Coin": 100})");
    const DataNode what = node[*name];

    // The position becomes the enum value, so `rewardNames` must keep the order of `RewardType`:
    // {"Coin": 100} is found at 1, which is `Coin`, and gets the value 100.
    reward.rewardType = static_cast<RewardType>(name - rewardNames.begin());
    switch (reward.rewardType) {
        using enum RewardType;
        case None: break;
        case Coin:
        case Diamond:
        case SliverBox:
        case GoldBox:
        case EndlessMode: reward.rewardValue = ReadCount(what); break;
        case Map: reward.rewardMap = Resolve<MapData>(what); break;
        case Item: reward.rewardItem = Resolve<ItemData>(what); break;
        case Property: reward.rewardProperty = Resolve<PropertyData>(what); break;
        case Role: reward.rewardRole = Resolve<RoleData>(what); break;
        case Talent: reward.rewardTalent = Resolve<TalentData>(what); break;
        case Skill: reward.itemDataData = Resolve<ItemData>(what); break;
        case Equip:
        case EquipFrameDrop:
            reward.equpData = Resolve<EquipData>(what);
            reward.rewardValue = node.Find("pieces") ? ReadCount(node["pieces"]) : 1;
            break;
        case SkillPos:
            // The slot number goes into both fields, and only 1 to 3 pass.
            reward.skillPos = reward.rewardValue = ReadCount(what);
            if (reward.skillPos > skillSlotCount) what.Fail("there is no such skill slot");
            break;
    }
}

std::vector<EndlessModeRewardInfo> DesignReader::ReadRewards(const DataNode& node, std::string_view key) {
    std::vector<EndlessModeRewardInfo> rewards;
    for (const DataNode& entry : ItemsOf(node, key)) {
        EndlessModeRewardInfo& reward = rewards.emplace_back();
        // An entry that offers nothing but `equipDrops` must still name a reward, for which "None"
        // serves.
        ReadReward(entry, reward);
        reward.equipDropList = ReadEquipDrops(entry);
        reward.equipDrop = !reward.equipDropList.empty();
    }
    return rewards;
}

std::vector<equipStruct> DesignReader::ReadEquipDrops(const DataNode& node) {
    std::vector<equipStruct> drops;
    for (const DataNode& entry : ItemsOf(node, "equipDrops")) {
        equipStruct& drop = drops.emplace_back();
        drop.equipData = Resolve<EquipData>(entry.IsString() ? entry : entry["equipment"]);
        // A bare string names the equipment and keeps the defaults: weight 1, one piece, no locked
        // frame.
        if (entry.IsString()) continue;
        entry.Read("weight", drop.weight);
        entry.Read("pieces", drop.number);
        entry.Read("lockFrame", drop.lockFrame);
    }
    return drops;
}

}  // namespace Ember::Game
