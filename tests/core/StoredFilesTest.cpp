/*
 * Checks how stored data is read back: well-formed samples must have exact bytes and answer
 * lookups, while damaged copies must be refused or yield usable values. The samples are built in
 * memory. CountAcceptedDamage makes the damaged copies and hands them to a reader, and its
 * templated overload turns blob parsing plus lookups into such a reader. Tests want a count above
 * zero, since a reader that refused everything would leave the checks on accepted data untried.
 */
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "core/data/GameDataBlob.h"
#include "core/data/GameDataCollection.h"
#include "core/save/SaveData.h"
#include "engine/base/FunctionRef.h"
#include "engine/base/Log.h"
#include "engine/blob/BlobBuilder.h"
#include "engine/platform/DateTime.h"
#include "localization/Strings.h"

namespace Ember {
namespace {

using namespace Game;

/// Hands `read` every truncation of `whole`, then copies with a few bytes changed. Counts those that it accepts.
int CountAcceptedDamage(const std::string& whole, FunctionRef<bool(const std::string&)> read) {
    int accepted = 0;
    for (size_t length = 0; length < whole.size(); ++length) accepted += read(whole.substr(0, length));
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = whole;
        // Changes one, two or three bytes in turn: round 5 gives 5 % 3 = 2, hence hits 0, 1 and 2.
        // A hit may write the value already there.
        for (int hit = 0; hit <= round % 3; ++hit) {
            // Small numbers and bytes from elsewhere in the file get further than noise does.
            const size_t choices[] = {random(), random() % 8, size_t(whole[random() % whole.size()])};
            damaged[random() % whole.size()] = static_cast<char>(choices[random() % 3]);
        }
        accepted += read(damaged);
    }
    return accepted;
}

// Copies bytes out because a position in a string need not be aligned for T; at() throws for a
// start at or past the end.
template <class T>
T At(const std::string& file, size_t position) {
    T value;
    std::memcpy(&value, &file.at(position), sizeof value);
    return value;
}

std::string SampleGameData() {
    GameDataCollection design;
    BuffData& buff = design.Add(design.allBuffData);
    buff.internalID = 9;
    buff.type = BuffData::BuffType::SlowDown;
    buff.condition = 2;
    buff.value = 0.4;
    for (const int id : {1, 9, 17}) {  // One bucket.
        DropData& drop = design.Add(design.allDropData);
        drop.internalID = drop.count = id;
        drop.dropType = DropType::Chest;
        drop.mustCloseToPick = true;
        drop.chestRank = 3;
    }
    return GameDataBlob::Serialize(design, {5});
}

struct MapRoot {
    BlobHashMap map;
};

void Validate(const MapRoot& root, const BlobValidator& validator) {
    root.map.Validate(validator, "map");
}

std::string SampleMap(int count) {
    std::map<int, int> pairs;
    // Keys run -50, -43, -36 and so on, which covers negatives and gaps. Values start at 0,
    // leaving -1 free to mean a miss.
    for (int i = 0; i < count; ++i) pairs[i * 7 - 50] = i;
    BlobBuilder builder;
    AllocateHashMap(builder, builder.ConstructRoot<MapRoot>().map, pairs);
    return builder.Serialize();
}

TEST(StoredFilesTest, TheGameDataBlobHasItsStoredLayout) {
    const std::string file = SampleGameData();
    // A reference holds the distance from its own field: 24 stored at 32 would lead to 56.
    const auto follow = [&](size_t field) { return field + At<int>(file, field); };
    // Adding 20 steps over the drop with id 1, five fields of 4 bytes, to the one with id 9.
    const size_t root = 32, buff = follow(root), drop = follow(root + 8) + 20, dropMap = root + 104;

    EXPECT_EQ(At<int>(file, 8), std::ssize(file) - 32);
    EXPECT_EQ(std::tuple(At<int>(file, buff), At<int>(file, buff + 4), At<float>(file, buff + 8),
                         At<double>(file, buff + 16)),
              std::tuple(9, 1, 2.f, 0.4));
    EXPECT_EQ(std::tuple(At<int>(file, drop + 4), At<float>(file, drop + 8), At<int>(file, drop + 12),
                         At<int>(file, drop + 16)),
              std::tuple(4, 9.f, 1, 3));
    EXPECT_EQ(At<int>(file, follow(dropMap + 8) + 8), 17);
    EXPECT_EQ(At<int>(file, follow(dropMap + 32)), 3);

    const auto blob = Blob<GameDataBlob>::Parse(file, "game_data.bytes");
    for (const int id : {1, 9, 17}) EXPECT_EQ(blob->FindDrop(id)->count, id);
    // 25 continues the step of 8 between the stored ids, so by remainder it shares their bucket
    // and must be told apart from them there.
    EXPECT_EQ(blob->FindDrop(25), nullptr);
    EXPECT_TRUE(blob->allExtraBulletSkillsData.ContainsKey(5));
}

TEST(StoredFilesTest, AHashMapOfAnySizeFindsItsKeysAndNoOthers) {
    for (const int count : {0, 1, 2, 5, 6, 7, 40}) {
        const auto blob = Blob<MapRoot>::Parse(SampleMap(count), "map");
        for (int key = -60; key < 240; ++key) {
            // The lower bound is needed: key -57 gives -7, which 7 divides, and the quotient -1 is
            // below any count.
            const bool isKey = key >= -50 && (key + 50) % 7 == 0 && (key + 50) / 7 < count;
            ASSERT_EQ(blob->map.GetValue(key, -1), isKey ? (key + 50) / 7 : -1) << count << " entries, key " << key;
        }
    }
}

TEST(StoredFilesTest, AChainThatLoopsIsRefusedByName) {
    std::string file = SampleGameData();
    // Root at 32, drop map 104 further, then its reference to the links between entries. Zeroing
    // the first link makes entry 0 follow itself.
    const size_t next = 32 + 104 + 16;
    std::memset(&file[next + At<int>(file, next)], 0, sizeof(int));
    try {
        Blob<GameDataBlob>::Parse(file, "game_data.bytes");
        FAIL();
    } catch (const BlobError& error) {
        EXPECT_STREQ(error.what(), "game_data.bytes: allDropData: a chain never ends");
    }
}

/// A blob that loads must then answer every lookup; anything but a `BlobError` fails the test.
template <class Root>
int CountAcceptedDamage(const std::string& whole, FunctionRef<void(const Root&, int key)> lookUp) {
    // Root cannot be deduced from a lambda, so this call reaches the plain overload instead of
    // recursing.
    return CountAcceptedDamage(whole, [&](const std::string& file) {
        try {
            const auto blob = Blob<Root>::Parse(file, "damaged");
            for (int key = -20; key < 20; ++key) lookUp(*blob, key);
            return true;
        } catch (const BlobError&) {
            return false;
        }
    });
}

TEST(StoredFilesTest, DamagedBlobsGiveAnErrorOrAValue) {
    const auto lookUp = [](const GameDataBlob& blob, int key) {
        blob.allExtraBulletSkillsData.ContainsKey(key);
        if (const auto* buff = blob.FindBuff(key)) {
            ASSERT_LE(buff->type, BuffData::BuffType::SlowDown);
        }
        if (const auto* drop = blob.FindDrop(key)) {
            ASSERT_LE(int{drop->mustCloseToPick}, 1);
        }
    };
    EXPECT_GT(CountAcceptedDamage<GameDataBlob>(SampleGameData(), lookUp), 0);
    EXPECT_GT(
        CountAcceptedDamage<MapRoot>(SampleMap(12), [](const MapRoot& root, int key) { root.map.ContainsKey(key); }),
        0);
}

TEST(StoredFilesTest, DamagedSavesGiveAnErrorOrADocumentThatCanBeSavedAgain) {
    using SaveNS::SaveData;
    SaveData whole = SaveData::NewPlayer();
    whole.unlockedMaps = {1, 2};
    whole.unLockEquip[3] = 4;
    whole.couldGiftBuy["礼包"] = 1;
    const auto read = [](const std::string& json) {
        const auto save = SaveData::FromJson(json);
        if (save) {
            // Acceptance alone is not enough: what was read must come back equal after being
            // written out.
            EXPECT_EQ(SaveData::FromJson(save->ToJson()), save);
        }
        return save.has_value();
    };
    EXPECT_GT(CountAcceptedDamage(whole.ToJson(), read), 0);

    // A parser that recursed for each bracket without a limit would run out of stack here.
    const size_t depth = 200'000;
    EXPECT_FALSE(read("{\"unlockedMaps\":" + std::string(depth, '[') + std::string(depth, ']') + ",\"coins\":1}"));
    EXPECT_GT(CountAcceptedDamage("2027-01-04T09:05:00.5+08:00",
                                  [](const std::string& text) { return DateTime::Parse(text).has_value(); }),
              0);
}

TEST(StoredFilesTest, DamagedStringTablesGiveAnErrorTextOrAValue) {
    Log::SetConsoleLevel(Log::Level::Fault);
    const auto read = [](const std::string& table) {
        // Without this, a text left from the previous round's table could answer for one that
        // failed to load.
        Strings::ClearStatic();
        Strings::LoadText(table, "jap");
        return !Strings::ShowsLookupError(Strings::Get("Tip", 1234, "bat", 0.5f));
    };
    EXPECT_GT(CountAcceptedDamage("\xEF\xBB\xBFName\r\n骑士\nTip\n{{{0:N0}}} {1,-8} {2:F1} {0:00}\n", read), 0);
    Strings::ClearStatic();
    Log::SetConsoleLevel(Log::Level::Warning);
}

}  // namespace
}  // namespace Ember
