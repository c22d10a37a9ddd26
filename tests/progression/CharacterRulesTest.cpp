/*
 * Checks the rules for equipment, skill slots, chests, roles and the collection book against a
 * small set of records. A test adds its records, calls Publish to link them and make them the
 * current design, and then calls the rules. What the player owns is written straight into the
 * global PlayerData, which the rules read and change.
 */
#include <map>

#include <gmock/gmock.h>

#include "progression/EquipChests.h"
#include "progression/character/CollectionBook.h"
#include "progression/character/Equipment.h"
#include "progression/character/Roles.h"
#include "progression/character/SkillSlots.h"
#include "support/CoreTest.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Type = Equipment::Type;

class CharacterRulesTest : public CoreTest {
protected:
    template <class Record>
    Record& Add(RecordList<Record>& list) {
        Record& record = data->Add(list);
        // One counter serves all lists, so no two records of a test share an id, whatever their
        // kind.
        record.internalID = ++lastId;
        return record;
    }
    EquipData& AddEquipment(Type type) {
        EquipData& equip = Add(data->allEquipData);
        equip.isEquip = true;
        equip.equipType = type;
        // Level 0 to 1 costs 5 pieces and level 1 to 2 costs 10, which makes 2 the last level.
        equip.piecesNumber = {5, 10};
        // The price record goes into the same list while equip still refers to an earlier entry,
        // so the list must keep its records in place as it grows.
        equip.PriceData = &Add(data->allEquipData);
        return equip;
    }
    ItemData& AddSkill() {
        ItemData& skill = Add(data->allItemData);
        skill.isAciveSkill = true;
        return skill;
    }
    void Publish() {
        // The chains are built from the records present now, so a test has to add all of its
        // records first.
        data->BuildDataChains();
        UseDesign("{}").SetCollection(data);
    }
    // Pieces are counted under the id of the price record, not under that of the equipment itself.
    static int& PiecesOf(const EquipData& equip) { return PlayerData().equipFrame[equip.PriceData->ID()]; }

    std::shared_ptr<GameDataCollection> data = std::make_shared<GameDataCollection>();
    int lastId = 0;
};

TEST_F(CharacterRulesTest, EquipmentIsRaisedExactlyWhileItsDotIsLit) {
    const EquipData& ring = AddEquipment(Type::Ring);
    Publish();

    struct Step {
        int pieces;
        bool raised;
        int levelAfter, piecesAfter;
    };
    // The level carries over from step to step. 12 pieces pay 5 and leave 7 at level 1, where 9
    // are too few for the next price of 10 and exactly 10 are enough. At level 2 even 99 pieces
    // raise nothing and stay untouched.
    for (const Step step :
         {Step{4, false, 0, 4}, {12, true, 1, 7}, {9, false, 1, 9}, {10, true, 2, 0}, {99, false, 2, 99}}) {
        SCOPED_TRACE(step.pieces);
        PiecesOf(ring) = step.pieces;
        const size_t uploads = Uploads().size();
        EXPECT_EQ(Equipment::HasRaisable(), step.raised);
        EXPECT_EQ(Equipment::HasRaisable(Type::Ring), step.raised);
        EXPECT_FALSE(Equipment::HasRaisable(Type::Necklace));
        EXPECT_EQ(Equipment::Raise(ring), step.raised);
        EXPECT_EQ(Equipment::ProgressOf(ring).level, step.levelAfter);
        EXPECT_EQ(PiecesOf(ring), step.piecesAfter);
        // A raise must upload the save, and a refused one must not.
        EXPECT_EQ(Uploads().size() > uploads, step.raised);
    }
}

TEST_F(CharacterRulesTest, WearingReplacesOnlyItsOwnTypeAndKeepsUnknownIds) {
    const EquipData &first = AddEquipment(Type::Ring), &second = AddEquipment(Type::Ring);
    const EquipData &unowned = AddEquipment(Type::Ring), &necklace = AddEquipment(Type::Necklace);
    // This ring has neither a level nor a piece counter, so it must be missing from the found
    // ones.
    AddEquipment(Type::Ring);
    Publish();
    // An id without a record in the collection. Wearing something else must not drop it from the
    // save.
    constexpr int unknown = 999;
    PlayerData().unLockEquip = {{first.ID(), 1}, {second.ID(), 2}, {necklace.ID(), 1}};
    PlayerData().equipEquip = {unknown};
    // A counter is enough to make a ring count as found, even at zero, but not to let it be worn.
    PiecesOf(unowned) = 0;

    EXPECT_THAT(Equipment::Found(Type::Ring), ElementsAre(&second, &first, &unowned));
    // The second ring pushes out the first, while the necklace worn in between stays.
    for (const EquipData* equip : {&first, &necklace, &second}) EXPECT_TRUE(Equipment::Wear(*equip));
    EXPECT_FALSE(Equipment::Wear(unowned));
    EXPECT_THAT(PlayerData().equipEquip, ElementsAre(second.ID(), necklace.ID(), unknown));
}

TEST_F(CharacterRulesTest, ASkillTakesThePlaceOfWhateverItsOpenSlotHolds) {
    const ItemData &unowned = AddSkill(), &a = AddSkill(), &b = AddSkill();
    Publish();
    PlayerData().unLockActiveSkill = {a.ID(), b.ID()};
    // Each bit opens a slot, so 0b101 opens slots 0 and 2. The closed ones tried below are one
    // between them and one beyond either end.
    PlayerData().unlockSkillNumber = 0b101;
    const auto& slots = PlayerData().equipActiveSkill;

    EXPECT_THAT(SkillSlots::InShownOrder(), ElementsAre(&a, &b, &unowned));
    EXPECT_FALSE(SkillSlots::Equip(0, unowned));
    for (const int closed : {-1, 1, 3}) EXPECT_FALSE(SkillSlots::Equip(closed, a));
    EXPECT_THAT(slots, IsEmpty());

    SkillSlots::Equip(0, a);
    SkillSlots::Equip(2, b);
    // The skill b moves from slot 2 to slot 0: a is pushed out and slot 2 is emptied, so a skill
    // is never held twice.
    SkillSlots::Equip(0, b);
    EXPECT_THAT(slots, ElementsAre(Pair(0, b.ID())));
}

TEST_F(CharacterRulesTest, AChestDrawsAmongOwnedPiecesStillToRaiseElseAmongAll) {
    const EquipData &ring = AddEquipment(Type::Ring), &necklace = AddEquipment(Type::Necklace);
    Publish();
    constexpr int draws = 2000;
    const auto drawn = [](int seed) {
        // Each call has its own seeded generator, so the counts are the same in every run.
        Random random(seed);
        std::map<const EquipData*, int> picks;
        std::map<int, int> tiers;
        for (const auto& [equip, pieces] : UIHelper::OpenEquipChes(draws, random)) {
            ++picks[equip];
            ++tiers[pieces];
        }
        return std::pair(picks, tiers);
    };

    // Nothing owned, and an owned piece that is at its last level, both leave every piece in the draw.
    for (const uint8_t ringLevel : {0, 2}) {
        SCOPED_TRACE(ringLevel);
        if (ringLevel) PlayerData().unLockEquip = {{ring.ID(), ringLevel}};
        const auto [picks, tiers] = drawn(ringLevel + 7);
        // With two pieces of equipment an even draw gives each about 1000 of 2000. The bound of
        // 666 leaves wide room for chance.
        EXPECT_GT(picks.at(&ring), draws / 3);
        EXPECT_GT(picks.at(&necklace), draws / 3);
        EXPECT_GT(tiers.at(1), draws * 8 / 10);
        for (const auto& [pieces, count] : tiers) EXPECT_THAT(UIHelper::equipFrameNumber, testing::Contains(pieces));
    }
    // The ring is at its last level and the necklace is not, so all draws must go to the necklace.
    PlayerData().unLockEquip = {{ring.ID(), 2}, {necklace.ID(), 1}};
    EXPECT_THAT(drawn(3).first, ElementsAre(Pair(&necklace, draws)));
    EXPECT_THAT(PlayerData().equipFrame, IsEmpty()) << "a roll credits nothing by itself";

    // A held chest is taken one at a time and credited to the pieces' counters.
    PlayerData().goldenBox = 1;
    const RolledChest gold = UIHelper::OpenHeldChest(EquipChest::Gold);
    ASSERT_EQ(gold.size(), 3u);
    // The necklace is still the only one left to raise, so its counter must take all three rolls.
    EXPECT_EQ(PiecesOf(necklace), gold[0].pieces + gold[1].pieces + gold[2].pieces);
    EXPECT_EQ(PlayerData().goldenBox, 0);
    // With no chest left the result is empty, and the count must not fall below zero.
    EXPECT_THAT(UIHelper::OpenHeldChest(EquipChest::Gold), IsEmpty());
    EXPECT_EQ(PlayerData().goldenBox, 0);
}

TEST_F(CharacterRulesTest, ARoleIsOwnedAfterItsLastStepAndItsDotWaitsForThePrice) {
    RoleData& role = Add(data->allRoleData);
    role.currency = RoleData::CurrencyType::Diamond;
    role.price = 100;
    Publish();

    PlayerData().diamonds = 99;
    EXPECT_FALSE(Roles::HasAffordable());
    EXPECT_FALSE(Roles::Pay(role));
    PlayerData().diamonds = 100;
    EXPECT_TRUE(Roles::HasAffordable());

    // The stored number is the steps still to take: the role becomes usable when it goes from 2
    // through 1 to 0. Its dot goes out as soon as there is an entry, although the diamonds would
    // still pay the price.
    PlayerData().unlockedRoles[role.ID()] = 2;
    EXPECT_FALSE(Roles::HasAffordable());
    EXPECT_FALSE(Roles::TakeStep(role));
    EXPECT_FALSE(Roles::Use(role));
    EXPECT_TRUE(Roles::TakeStep(role));
    EXPECT_TRUE(Roles::Use(role));
    EXPECT_EQ(Roles::InUse(), &role);
}

TEST_F(CharacterRulesTest, TheShopShowsTheNextRoleFirstAndTheBookWhatWasMet) {
    const RoleData *a = &Add(data->allRoleData), *b = &Add(data->allRoleData);
    const RoleData *c = &Add(data->allRoleData), *d = &Add(data->allRoleData);
    const auto entry = [&](bool isWeapon, bool met) {
        ItemData& item = Add(data->allItemData);
        item.isWeapon = isWeapon;
        HandbookData& record = Add(data->allHandbookData);
        record.itemData = &item;
        // This writes to the save before Publish is called, so Publish must leave the save alone.
        if (met) PlayerData().unlockedHandbooks.insert(record.ID());
        return &record;
    };
    const HandbookData *passive = entry(false, false), *weapon = entry(true, false);
    const HandbookData *metPassive = entry(false, true), *metWeapon = entry(true, true);
    // A record of this type must not be listed, so the order below has only the four others.
    Add(data->allHandbookData).handbookType = HandbookData::HandbookType::Collection;
    Publish();
    PlayerData().unlockedRoles = {{b->ID(), 0}, {c->ID(), 1}, {d->ID(), 0}};

    // The role without an entry comes first, then the owned ones in the order given, then the one
    // with a step still to take.
    EXPECT_THAT(Roles::InShopOrder({a, b, c, d}), ElementsAre(a, b, d, c));
    // Being met counts before the kind, and within each half weapons come before passives.
    EXPECT_THAT(CollectionBook::InShownOrder(), ElementsAre(metWeapon, metPassive, weapon, passive));
}

}  // namespace
}  // namespace Ember::Game::UINS
