/*
 * Checks how design records are read from JSON, linked to one another and offered through filtered
 * and ordered views. Most tests pass a small design to UseDesign and query the system it returns;
 * the first uses the shipped data instead and has to let a frame pass before the records exist.
 * Two further tests cover the fallback order of localized texts and the arithmetic of BuffValue,
 * which need no design.
 */
#include <gmock/gmock.h>

#include "localization/Strings.h"
#include "support/CoreTest.h"

namespace Ember {
namespace {

using namespace Game;
using testing::ElementsAre;

using DesignDataTest = CoreTest;

// Keeps the order of the records, so comparing with ElementsAre also checks how a view is sorted.
template <class Record>
std::vector<std::string> Names(const RecordList<Record>& records) {
    std::vector<std::string> names;
    for (const Record* record : records) names.push_back(record->name);
    return names;
}

TEST_F(DesignDataTest, TheShippedDataArrivesAFrameAfterItsBlob) {
    World::CreateDefault().Install<Group<InitializationSystemGroup, GameDataSystem>>();
    // The blob can be read at once, but the collection is built a frame later. Until then a lookup
    // has to answer with null.
    const int dropId = GameData().gameDataBlob->drops[0].id;
    EXPECT_EQ(GameData().GetCollection(), nullptr);
    EXPECT_EQ(GameData().TryGetCollectionData(dropId), nullptr);

    RunFrames();
    ASSERT_NE(GameData().TryGetCollectionData(dropId), nullptr);
    EXPECT_NE(GameData().GetGuideMap()->icon, nullptr);
    for (const std::string_view language : Strings::languages) {
        // Loading makes this the current language, and GetDescription then looks up its text in
        // it, so each achievement is tried in each language.
        Strings::Load(Strings::localizationPath, language);
        for (const AchivementData* achievement : GameData().GetAllAchivementData()) {
            EXPECT_FALSE(Strings::ShowsLookupError(achievement->GetDescription())) << achievement->name;
        }
    }
}

TEST_F(DesignDataTest, LaterLevelsInheritAllThatTheyDoNotState) {
    const GameDataSystem& data = UseDesign(R"({"items": {
        "sword": [{"id": 10, "template": "sword", "sound": "Swish", "stats": {"Power": 0.1}},
                  {"stats": {"Range": 0.5}},
                  {"id": 50, "sound": null}],
        "greatsword": {"id": 60, "after": "sword_3"},
        "boots": {"id": 20},
        "gift": {"id": 30, "hidden": true},
        "meteor": {"id": 40, "hidden": true, "active": true, "template": "meteor"}}})");

    const ItemData& sword = *data.TryGetItemData(10);
    // Counts steps from the item it is called on: two steps on from level 1 is level 3.
    const ItemData& third = *sword.GetItemByNextLevel(2);
    EXPECT_EQ(sword.nextItem->internalID, 11);
    EXPECT_EQ(std::tuple(third.internalID, third.skillData.internalID, third.Level), std::tuple(50, 50, 3));
    // The template comes from level 1 and so does the 0.1, while the 0.5 comes from level 2. A
    // field that is left out is inherited, but an explicit null, as for the sound, clears it.
    EXPECT_EQ(std::tuple(third.isWeapon, third.hasSound, third.addition, third.addition2),
              std::tuple(true, false, 0.1f, 0.5f));
    // Nine steps run past the end of the chain and stop at its last item. That is the greatsword,
    // which was attached after sword_3 and so has level 4.
    EXPECT_EQ(sword.GetItemByNextLevel(9)->Level, 4);
    EXPECT_EQ(data.TryGetItemData(60)->GetRootItem(), &sword);
    // Of the three ids only 60 lies after the third level in the chain: 10 comes before it and 50
    // is the item itself.
    EXPECT_EQ(third.GetItemById(std::array{10, 60, 50})->internalID, 60);

    // Hidden items are left out unless they are active, so the meteor is listed and the gift is
    // not. The meteor has a template too, but being active keeps it out of the weapons.
    EXPECT_THAT(Names(data.GetAllRootItemData()), ElementsAre("sword", "boots", "meteor"));
    EXPECT_THAT(Names(data.GetAllRootWeaponItemData()), ElementsAre("sword"));
    EXPECT_THAT(Names(data.GetAllRootSkillItemData()), ElementsAre("boots"));
    EXPECT_THAT(Names(data.GetActiveSkillData().Values()), ElementsAre("meteor"));
}

TEST_F(DesignDataTest, ADownloadedBlobReplacesTheShippedOneOnceItHasArrived) {
    GameDataSystem& data = UseDesign(R"({"drops": {"pearl": {"id": 777, "type": "Coin", "count": 9}}})");
    std::optional<std::string> download;
    // Captures the variable by reference, so the request reports nothing until the test fills it
    // in below.
    data.requestAsyncOperation = [&] { return download; };
    data.Update();
    EXPECT_EQ(data.gameDataBlob->FindDrop(777), nullptr);

    // Drop 777 is in the test design but not in the shipped blob, so finding it tells which of the
    // two blobs is in use.
    download = GameDataBlob::Serialize(*data.GetCollection(), {});
    data.Update();
    EXPECT_NE(data.gameDataBlob->FindDrop(777), nullptr);
    // The finished request is let go, so later updates do not ask it again.
    EXPECT_FALSE(data.requestAsyncOperation);
}

TEST_F(DesignDataTest, NotesSketchASkillWithoutChangingWhichOneRuns) {
    const GameDataSystem& data = UseDesign(R"({"buffs": {"push": {"id": 1, "type": "PushBack"}},
        "items": {"wand": {"id": 10, "template": "wand", "notes": {"weapon": {"bulletCount": 3}, "skill": {
            "path": {"kind": "ConstSpiral", "radius": 2, "spin": 90},
            "whenEnd": {"skillValues": [{"valueType": "DoDamage", "damageType": ["Fire", "Myth"]}],
                        "subSkills": [{"id": 11, "skillValues": [{"valueType": "AddBuff", "buff": "push"}]}]}}}}}})");

    const ItemData& wand = *data.TryGetItemData(10);
    const SkillData& skill = wand.skillData;
    // The notes state just a bullet count. The flag that makes the limit count is derived from it.
    EXPECT_TRUE(wand.weaponData.hasBulletCountLimit);
    // The skill takes the id of its item, and the radius and spin of the path end up in the two
    // general path values.
    EXPECT_EQ(std::tuple(skill.internalID, skill.specialPathValue1, skill.specialPathValue2), std::tuple(10, 2, 90));
    EXPECT_EQ(skill.skillValuesWhenEnd.at(0).damageType, SkillData::Fire | SkillData::Myth);
    // The name of the buff is resolved to the record in the collection itself, so the pointers are
    // equal.
    EXPECT_EQ(skill.subSkillsWhenEnd.at(0).skillValues.at(0).buff, data.GetCollection()->allBuffData.at(0));
}

TEST_F(DesignDataTest, ViewsFilterAndOrderTheRecords) {
    const GameDataSystem& data = UseDesign(R"({
        "roles": {"gem": {"id": 1, "order": 1, "currency": "Diamond"}, "gold": {"id": 2, "order": 3, "currency": "Icon"},
                  "free": {"id": 3, "order": 2}, "secret": {"id": 4, "hidden": true}},
        "maps": {"meadow": {"id": 1}, "old": {"id": 2, "endless": true}, "new": {"id": 3, "endless": true},
                 "school": {"id": 4, "tutorial": true}},
        "signIn": {"second": {"id": 2, "rewards": []}, "first": {"id": 1, "rewards": [{"Equip": "ring", "pieces": 3}]}},
        "equipment": {"ring": {"id": 1, "frameId": 101, "type": "Ring", "pieces": [1], "tiers": [
            {"text": "A"}, {"text": "B", "effects": [{"type": "MinAddDamage", "value": 2}]}, {"text": "C"}, {"text": "D"}]}}})");

    // Sorted by the order field, with the hidden role left out.
    EXPECT_THAT(Names(data.GetAllRoleDataDic().Values()), ElementsAre("gem", "free", "gold"));
    // Here the currency decides: the role without one comes first, then Icon, then Diamond,
    // although gem has the lowest order.
    EXPECT_THAT(Names(data.GetAllRoleDatasClone()), ElementsAre("free", "gold", "gem"));
    EXPECT_EQ(RoleHelper::GetRoleQualit(4), -1);
    // Leaves out the endless maps and the tutorial. With two endless maps, the one with the higher
    // id is the endless mode.
    EXPECT_THAT(Names(data.GetAllMapExEndlessMode()), ElementsAre("meadow"));
    EXPECT_EQ(data.GetEndlessMode()->name, "new");
    EXPECT_EQ(data.GetGuideMap()->name, "school");
    EXPECT_THAT(Names(data.GetSeventSignDictionary().Values()), ElementsAre("first", "second"));

    const EquipData& ring = *data.GetSeventSignDictionary().Find(1)->RewardList.at(0).equpData;
    // One entry in the design yields two records, the ring and the frame that its PriceData points
    // to. Each belongs in one of these views and not in the other.
    EXPECT_THAT(data.GetEquipDatasNoFrame().Values(), ElementsAre(&ring));
    EXPECT_THAT(data.GetEquipFrame().Values(), ElementsAre(ring.PriceData));
    // Tiers are counted from 1 here, so 2 means the tier with text B.
    EXPECT_EQ(ring.EffectItems(2).at(0).effectType, EquipEffectType::MinAddDamage);
    EXPECT_TRUE(ring.desList2.at(1).isLight && !ring.desList2.at(2).isLight);
}

TEST_F(DesignDataTest, ATextComesFromTheTableThenTheChineseThenTheBase) {
    Strings::LoadText("Key\nTable\n", "cn");
    EXPECT_EQ(LocalizedText("Base", "中文", "Key"), "Table");
    // There is no entry under the name null, so the text falls through to the Chinese one, and to
    // the base when that is empty.
    EXPECT_EQ(LocalizedText("Base", "中文", "null"), "中文");
    EXPECT_EQ(LocalizedText("Base", "", "null"), "Base");
    // Loading replaces the table, so Key is no longer found. The Chinese text is passed over
    // because the language is now Korean.
    Strings::LoadText("", "kor");
    EXPECT_EQ(LocalizedText("Base", "中文", "Key"), "Base");
}

TEST(BuffValueTest, MultipliersSumAndIncreasesCompound) {
    const BuffValue buff{.add = 1, .extra = 2, .multiply = 1.5f, .increase = 2};
    BuffValue sum = buff + buff;
    // Adds sum to 2 and extras to 4; the multipliers add their parts above 1, giving 2, and the
    // increases multiply to 4. That makes 4 + 4 * (12 * 2) = 100.
    EXPECT_EQ(sum.GetResultValue(10), 4 + 4 * ((10 + 2) * 2));
    sum.RemoveBuff(buff);
    EXPECT_EQ(sum, buff);

    uint64_t extraKinds = 0;
    for (int i = 0; i < rolePropertyCount; ++i) {
        // Bit i tells whether property i combines as an extra, so one comparison covers the whole
        // table. The digits 07 at the end mean that properties 0 to 2 do and 3 to 7 do not.
        // Reordering the enum moves the bits. The widening comes before the shift because the mask
        // needs more than 32 bits.
        extraKinds |= uint64_t{CombineKindOf(RolePropertyType(i)) == BuffValue::Operation::Extra} << i;
    }
    EXPECT_EQ(extraKinds, 0x1FFFE03BD07u);
}

}  // namespace
}  // namespace Ember
