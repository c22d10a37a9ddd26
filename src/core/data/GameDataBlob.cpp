/*
 * Turns the buffs and drops of a collection into one flat file and finds them in it again.
 * Serialize writes each list as an array plus a map from id to array position, and the lookups go
 * through that map to the element. Validate checks the arrays, the maps and the enum values of a
 * blob.
 */
#include "core/data/GameDataBlob.h"

#include "core/data/GameDataCollection.h"
#include "engine/blob/BlobBuilder.h"

namespace Ember::Game {
namespace {

// Field by field, so that the padding stays zero.

void Fill(BuffDataBlob& blob, const BuffData& buff) {
    blob.id = buff.internalID;
    blob.type = buff.type;
    blob.condition = buff.condition;
    blob.value = buff.value;
}

void Fill(DropDataBlob& blob, const DropData& drop) {
    blob.id = drop.internalID;
    blob.type = drop.dropType;
    blob.count = static_cast<float>(drop.count);
    blob.mustCloseToPick = drop.mustCloseToPick;
    blob.chestRank = drop.chestRank;
}

template <class Element, class Record>
void WriteTable(BlobBuilder& builder, BlobArray<Element>& array, BlobIdMap& index, const RecordList<Record>& records) {
    const std::span<Element> elements = builder.Allocate(array, records.size());
    std::map<int, int> positions;
    for (int i = 0; i < std::ssize(records); ++i) {
        Fill(elements[i], *records[i]);
        // A repeated id keeps its last position: ids 7, 9, 7 give 7 to 2 and 9 to 1, while all
        // three elements stay in the array.
        positions[records[i]->internalID] = i;
    }
    AllocateHashMap(builder, index, positions);
}

template <class Element>
const Element* Find(const BlobArray<Element>& array, const BlobIdMap& index, int id) {
    const auto position = index.TryGetValue(id);
    return position ? &array[*position] : nullptr;
}

}  // namespace

const BuffDataBlob* GameDataBlob::FindBuff(int id) const {
    return Find(buffs, allBuffData, id);
}

const DropDataBlob* GameDataBlob::FindDrop(int id) const {
    return Find(drops, allDropData, id);
}

std::string GameDataBlob::Serialize(const GameDataCollection& collection, const std::set<int>& extraBulletSkills) {
    BlobBuilder builder;
    auto& root = builder.ConstructRoot<GameDataBlob>();
    WriteTable(builder, root.buffs, root.allBuffData, collection.allBuffData);
    WriteTable(builder, root.drops, root.allDropData, collection.allDropData);

    std::map<int, int> skills;
    // The map serves as a set, so each id is its own value.
    for (const int id : extraBulletSkills) skills[id] = id;
    AllocateHashMap(builder, root.allExtraBulletSkillsData, skills);
    return builder.Serialize();
}

void Validate(const GameDataBlob& blob, const BlobValidator& validator) {
    validator.CheckArray(blob.buffs, "buffs");
    validator.CheckArray(blob.drops, "drops");
    blob.allExtraBulletSkillsData.Validate(validator, "allExtraBulletSkillsData");
    // The values of these two maps are positions that Find uses as indexes without a range test of
    // its own, so the array size goes along. The skills map holds no positions and gets no size.
    blob.allBuffData.Validate(validator, "allBuffData", blob.buffs.size());
    blob.allDropData.Validate(validator, "allDropData", blob.drops.size());

    for (const BuffDataBlob& buff : blob.buffs) {
        using enum BuffData::BuffType;
        // The range relies on PushBack being the first enumerator and SlowDown the last. A type
        // added outside it is reported as unknown until the bounds move.
        validator.Check(buff.type >= PushBack && buff.type <= SlowDown, "buffs.type", "is unknown");
    }
    for (const DropDataBlob& drop : blob.drops) {
        using enum DropType;
        validator.Check(drop.type >= Coin && drop.type <= CollectAllGold, "drops.type", "is unknown");
        validator.CheckBool(drop.mustCloseToPick, "drops.mustCloseToPick");
    }
}

}  // namespace Ember::Game
