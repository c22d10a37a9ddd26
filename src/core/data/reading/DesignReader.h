#pragma once

#include <map>
#include <tuple>

#include "core/data/reading/DesignEnvironment.h"

namespace Ember::Game {

/// Reads design files in two passes: first every record gets its name and id, so that in the second any record may
/// refer to any other. Use it through `ReadDesignData`.
class DesignReader {
public:
    DesignReader(std::span<const DataNode> files, DesignEnvironment& environment, GameDataCollection& collection)
        : files(files), environment(environment), collection(collection) {}

    void Run();

private:
    using Asset = DesignEnvironment::Asset;

    /// The records of one kind.
    template <class Record>
    struct Shelf {
        std::vector<std::pair<Record*, DataNode>> entries;
        std::map<std::string, Record*> byName;
        std::map<int, const Record*> byId;
    };
    /// A record's text: in English, in Chinese, and its key in the string tables.
    struct TextFields {
        std::string &base, &chinese, &key;
    };

    template <class Record>
    Shelf<Record>& ShelfOf() {
        return std::get<Shelf<Record>>(shelves);
    }

    // The first pass: DesignReader.cpp

    /// The members of that section in all the files.
    std::vector<std::pair<std::string, DataNode>> Section(std::string_view name) const;
    template <class Record>
    Record& Declare(RecordList<Record>& list, const std::string& name, int id, const DataNode& node);
    template <class Record>
    void DeclareAll(std::string_view section, RecordList<Record>& list);
    void DeclareItem(const std::string& name, const DataNode& node);
    void DeclareEverything();
    void NumberItemLevels();

    // Fields that many records have

    template <class Record>
    const Record* Resolve(const DataNode& reference) {
        const auto name = reference.As<std::string>();
        const auto record = ShelfOf<Record>().byName.find(name);
        if (record == ShelfOf<Record>().byName.end()) reference.Fail("no such record: \"" + name + '"');
        return record->second;
    }
    /// Sets `field` from the member `key`, if there is one.
    template <class Record>
    void Link(const DataNode& node, std::string_view key, const Record*& field) {
        if (const auto reference = node.Find(key)) field = Resolve<Record>(*reference);
    }
    void ReadAsset(const DataNode& node, std::string_view key, Asset kind, std::string& field);
    void ReadPicture(const DataNode& node, const Sprite*& field);
    /// Gives the key that a text names, or `ownKey` for one that is written out.
    std::string ReadTextKey(const DataNode& text, std::string ownKey);
    void ReadText(const DataNode& node, std::string_view member, std::string ownKey, TextFields fields);
    void ReadReward(const DataNode& node, Reward& reward);
    std::vector<EndlessModeRewardInfo> ReadRewards(const DataNode& node, std::string_view key);
    std::vector<equipStruct> ReadEquipDrops(const DataNode& node);

    // The second pass: DesignReaderRecords.cpp

    void Read(const DataNode& node, ItemData& item);
    void Read(const DataNode& node, BuffData& buff);
    void Read(const DataNode& node, PropertyData& property);
    void Read(const DataNode& node, AchivementData& achievement);
    void Read(const DataNode& node, DropData& drop);
    void Read(const DataNode& node, HandbookData& entry);
    void Read(const DataNode& node, RoleData& role);
    void Read(const DataNode& node, TalentData& talent);
    void Read(const DataNode& node, MapData& map);
    void Read(const DataNode& node, DailyTaskData& task);
    void Read(const DataNode& node, EquipData& equipment);
    void Read(const DataNode& node, SevenSignData& day);
    void Read(const DataNode& node, BattlePassData& pass);
    void ReadTiers(const DataNode& node, EquipData& equipment);
    void ReadDefaults(const std::string& key, const DataNode& names);

    // What a record's "notes" hold: DesignReaderNotes.cpp
    void ReadNotes(const DataNode& notes, ItemData& item);
    static void ReadNotes(const DataNode& notes, PropertyData& property);
    static void ReadNotes(const DataNode& notes, RoleData& role);
    void ReadSkill(const DataNode& node, SkillData& skill);
    void ReadStage(const std::optional<DataNode>& node, std::vector<SkillData::SkillValue>& values,
                   std::vector<SkillData>& subSkills);

    std::span<const DataNode> files;
    DesignEnvironment& environment;
    GameDataCollection& collection;
    std::tuple<Shelf<ItemData>, Shelf<BuffData>, Shelf<PropertyData>, Shelf<AchivementData>, Shelf<DropData>,
               Shelf<HandbookData>, Shelf<RoleData>, Shelf<TalentData>, Shelf<MapData>, Shelf<DailyTaskData>,
               Shelf<EquipData>, Shelf<SevenSignData>, Shelf<BattlePassData>>
        shelves;
};

/// The items of the list `key`; none when there is no such member.
std::vector<DataNode> ItemsOf(const DataNode& node, std::string_view key);

/// Where the node's text stands among `names`, which blanks separate.
int PositionAmong(std::string_view names, const DataNode& node);

/// `names` are those of the enumeration, in the order of its values. Does nothing without a node.
template <class Enum>
void ReadEnum(const std::optional<DataNode>& node, std::string_view names, Enum& field) {
    if (node) field = static_cast<Enum>(PositionAmong(names, *node));
}

inline constexpr std::string_view currencyNames = "None Icon Diamond Cash";

}  // namespace Ember::Game
