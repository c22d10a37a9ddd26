/*
 * Checks the save document and what changes it: its exact text, its reading, the spending of coins
 * and diamonds, the language, the local copy and adverts. Tests change PlayerData or call the
 * manager, then look at Uploads and Events, where the fixture collects documents sent and
 * analytics tracked. The last tests cover timestamps and the event manager, whose handlers may be
 * added, removed or throw while a notice is running.
 */
#include <climits>
#include <cstdlib>

#include <gmock/gmock.h>

#include "core/common/GameCommon.h"
#include "core/events/EventManager.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/GameSaveSystem.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "support/CoreTest.h"

namespace Ember {
namespace {

using namespace Game::SaveNS;
using namespace Game::UINS;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct SaveTest : CoreTest {
    SaveManager& saves = SaveManager::Instance();
};

TEST_F(SaveTest, ANewPlayersDocumentHasTheStoredFormat) {
    saves.SaveData();
    // Names, order and spelling are part of the format, odd spellings included. Reading skips
    // names it does not know, so renaming a key here would lose that field from existing saves.
    const std::string expected =
        R"({"version":1,"saveTime":1,"userOnceId":null,"totalCoins":0,"coins":500,"totalDiamonds":0,)"
        R"("diamonds":0,"ekPoint":0,"useRole":0,"passNumber":0,"passMianMapNumber":0,"passEndlessNumber":0,)"
        R"("enterGameNumber":0,"adAllClick":0,"isComments":false,"musicVolume":100,"soundVolume":50,)"
        R"("showEffect":true,"showJoyForce":false,"showDamage":true,"highPerformace":true,"unlockedRoles":null,)"
        R"("unlockedTalents":null,"unlockedMaps":null,"unlockedAchivements":null,"unlockedHandbooks":null,)"
        R"("unlockedPropertys":null,"unlockItems":null,"isUnlockEndlessMode":false,"endlessMaxLevel":0,)"
        R"("payAmount":0.0,"upgradeCount":0,"upgradeCoins":0,"GuideStep":0,"AfrialRebornTime":null,)"
        R"("onGameStart":false,"dailyTaskTime":null,"dailyTaskLevel":0,"dailyTaskKill":0,"dailyTaskAd":0,)"
        R"("dailyTaskPassStageNumer":0,"dailyTaskStartStagenumber":0,"getDailyTaskLevel":false,)"
        R"("getDailyTaskSkill":false,"getDailyTaskAd":false,"getDailyTaskPassStageNumer":false,)"
        R"("getDailyTaskStartStagenumber":false,"getDailyTaskAll":false,"playTime":0,"playDay":0,"event3Min":0,)"
        R"("event15Min":0,"event30Min":0,"login2Day":0,"unLockActiveSkill":null,"equipActiveSkill":null,)"
        R"("unlockSkillNumber":1,"unLockEquip":null,"equipEquip":null,"equipFrame":null,)"
        R"("UnLockEquipFrameDrop":null,"sevenSignDay":0,"sevenSignTime":null,"goldenBox":0,"sliveBox":0,)"
        R"("silverTime":null,"silverAdTime":0,"goldenTime":null,"goldAdTime":0,"adPopUpTime":null,)"
        R"("couldGiftBuy":null,"level1EquipPass":null,"openGoldBoxTime":0,"continuefailNumber":0,)"
        R"("monthCardLow":null,"monthCardLowDayReward":null,"monthCardMiddle":null,)"
        R"("monthCardMiddleDayReward":null,"monthCardHigh":null,"monthCardHighDayReward":null,)"
        R"("isOpenSpeed":false,"battlePassEndTime":null,"isBattlePassBuy":false,"battlePassExp":0,)"
        R"("battlePassNomalRecived":null,"battlePassUpRecived":null,"newAdCardEndTime":null,)"
        R"("newAdCardReciveTime":null,"newSpeedAgentCardEndTime":null,"newSpeedAgentCardReciveTime":null,)"
        R"("PiggyBankDimond":0,"isComment":0})";
    EXPECT_THAT(Uploads(), ElementsAre(expected));
}

TEST_F(SaveTest, EveryKindOfFieldSurvivesTheRoundTrip) {
    SaveData& save = PlayerData();
    // A double cannot hold this number exactly, so integers have to be written and read without
    // passing through one.
    save.totalCoins = UINT64_MAX;
    save.playTime = INT64_MIN;
    // Written as the shortest text that gives the same float back, so 0.1 and not a long row of
    // digits.
    save.payAmount = 0.1f;
    save.sevenSignTime = "2027/1/4 9:05:00";
    save.unlockedMaps = {3, 1};
    // Inserted as 10 and then 2 but written with 2 first: keys are sorted as numbers, where
    // sorting as text would put 10 first.
    save.equipActiveSkill = {{10, 5}, {2, 6}};
    save.unLockEquip[7] = 255;
    save.couldGiftBuy["礼包"] = 2;
    // Tells a list that is present but empty from one that is absent: the first is written as []
    // and the second as null.
    save.equipEquip.present = true;
    // Written only once it is set, which is why the document of a new player ends with isComment.
    save.removeAd = 1;

    const std::string json = save.ToJson();
    EXPECT_EQ(SaveData::FromJson(json), save);
    EXPECT_EQ(SaveData::FromJson(json)->ToJson(), json);
    EXPECT_THAT(json, HasSubstr(R"("payAmount":0.1,)"));
    EXPECT_THAT(json, HasSubstr(R"("equipActiveSkill":{"2":6,"10":5},)"));
    EXPECT_THAT(json, HasSubstr(R"("unLockEquip":{"7":255},"equipEquip":[],"equipFrame":null)"));
    EXPECT_THAT(json, EndsWith(R"("isComment":0,"removeAd":1})"));
}

TEST_F(SaveTest, ReadingForgivesNamesButNotValues) {
    // Names match in whatever case they are written, and an unknown one is skipped together with
    // the nested value it holds.
    const auto save = SaveData::FromJson(R"({"COINS": 1, "coins": 2, "guidestep": 200, "newer": [[[{}]]]})");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->coins, 2u);
    EXPECT_EQ(save->GuideStep, 200);
    for (const char* json :
         {"", "null", "[]", R"({"coins": -1})", R"({"diamonds": 4294967296})", R"({"coins": "5"})",
          R"({"unLockEquip": {"1": 256}})", R"({"equipFrame": {"x": 1}})", R"({"unlockedMaps": [[1]]})"}) {
        EXPECT_FALSE(SaveData::FromJson(json)) << json;
    }
}

TEST_F(SaveTest, GoldChangesOnlyWhenThereIsEnough) {
    int refreshes = 0;
    EventManager::AddEvent(EventType::RefreshMainGold, SceneObject::Create("Purse"), [&] { ++refreshes; });

    // A new player has 500 coins, so 501 is one too many. INT_MIN is tried because it has no
    // positive counterpart in an int, so negating it to compare would overflow.
    EXPECT_FALSE(saves.TryChangeGolds(-501));
    EXPECT_FALSE(saves.TryChangeGolds(INT_MIN));
    EXPECT_TRUE(Uploads().empty());
    EXPECT_TRUE(saves.TryChangeGolds(-500));
    EXPECT_TRUE(saves.TryChangeGolds(100));

    EXPECT_EQ(PlayerData().coins, 100u);
    // The total counts what was gained and not what was spent: the 500 paid out leave it alone and
    // the 100 received raise it.
    EXPECT_EQ(PlayerData().totalCoins, 100u);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(Uploads().size(), 2u);
}

TEST_F(SaveTest, WhatDiamondsBoughtIsUploadedAtTheEndOfTheFrame) {
    World::CreateDefault().Install<Group<PresentationSystemGroup, GameSaveSystem>>();
    // Adding 50 would wrap around to a small number, so the result has to stop at the maximum.
    PlayerData().diamonds = UINT32_MAX - 1;
    saves.TryChangeDimonds(50, true);
    // Changed after the diamonds were already uploaded. The first upload still has 0 boxes, and
    // the one at the end of the frame has 1. A second frame runs to show that no third upload
    // follows.
    PlayerData().goldenBox = 1;
    RunFrames(2);

    EXPECT_EQ(PlayerData().diamonds, UINT32_MAX);
    EXPECT_THAT(Uploads(), ElementsAre(HasSubstr(R"("goldenBox":0)"), HasSubstr(R"("goldenBox":1)")));
}

TEST_F(SaveTest, ADocumentWithoutAVersionIsNotSaved) {
    // A default document has no version, unlike the one made for a new player, so nothing is sent
    // that could replace a real save.
    saves.SetPlayerData(SaveData());
    saves.SaveData();
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(SaveTest, AnUnknownLanguageIsEnglish) {
    SaveManager::SetLanguage("kor");
    EXPECT_EQ(SaveManager::GetLanguage(), "kor");
    // The preference stores the language as a number, although callers pass and receive its short
    // name.
    EXPECT_THAT(playerFolder.Read("preferences.json"), HasSubstr(R"("Settings_Language": 5)"));
    SaveManager::SetLanguage("elvish");
    EXPECT_EQ(SaveManager::GetLanguage(), "en");
}

TEST_F(SaveTest, UntilOneIsChosenTheLanguageIsTheSystems) {
    const char* const found = std::getenv("LANG");
    // Copied, because the setenv calls below may invalidate the pointer that getenv returned.
    const std::string before = found ? found : "C";
    const std::pair<const char*, std::string_view> cases[] = {
        {"zh_CN.UTF-8", "cn"}, {"zh_TW.UTF-8", "zh"}, {"ja_JP", "jap"}, {"ko_KR", "kor"}, {"de_DE", "en"}};
    for (const auto& [locale, language] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(SaveManager::GetLanguage(), language) << locale;
    }
    setenv("LANG", before.c_str(), 1);
}

TEST_F(SaveTest, TheLocalCopyComesBackFromItsReserve) {
    Preferences::SetString(SaveManager::SaveTag, PlayerData().ToJson());
    // Takes the local copy away but keeps its text in reserve, so the version then reads 0.
    SaveManager::DeleteKeyAndReserve();
    EXPECT_EQ(SaveManager::GetVersion(), 0u);
    // Returns the reserved text and also puts it back, as the version of 1 on the next line shows.
    EXPECT_EQ(SaveManager::RecoveryData(), PlayerData().ToJson());
    EXPECT_EQ(SaveManager::GetVersion(), 1u);
}

TEST_F(SaveTest, AnAdvertIsCountedAndSavedBeforeItShows) {
    AdAndPurchase::PlayeRewardAd(BehaviourTrack::Mall_GoldChestBtn, [&] {
        // Runs as the reward, when exactly one document has been sent and the advert is already
        // counted in it.
        EXPECT_THAT(Uploads(), ElementsAre(HasSubstr(R"("dailyTaskAd":1)")));
        AdAndPurchase::Track("Watched", "minutes");
    });
    AdAndPurchase::KestrowSDKTrack(BehaviourTrack::Role_UnlockRoleBtn, BehaviourType::Colsed, "3");
    // Watched appearing here also proves that the reward ran. A parameter without a value is left
    // out, and the spelling Colsed is what gets recorded.
    EXPECT_THAT(Events(), ElementsAre("ad_click0", "Watched", "Role_UnlockRoleBtn_3 type=Colsed"));
}

TEST_F(SaveTest, ACardRemovesAdvertsUntilItEnds) {
    Calendar::Set(DateTime(2027, 1, 4));
    EXPECT_FALSE(AdAndPurchase::IsRemoveAd());
    // The card ends one second after the date set above, so it is valid now and over after 1.1
    // seconds.
    PlayerData().newSpeedAgentCardEndTime = "2027/1/4 0:00:01";
    EXPECT_TRUE(AdAndPurchase::IsRemoveAd());
    RunSeconds(1.1f);
    EXPECT_FALSE(AdAndPurchase::IsRemoveAd());
}

TEST(GameCommonTest, TimestampsRoundHalvesToEven) {
    // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would
    // give 3 for the first.
    EXPECT_EQ(GameCommon::TimeToTimesTamp(DateTime::UnixEpoch().AddSeconds(2.5)), 2);
    EXPECT_EQ(GameCommon::TimeToTimesTamp(DateTime::UnixEpoch().AddSeconds(3.5)), 4);
    EXPECT_EQ(GameCommon::TimesTampToTime(1'799'053'500).ToString(), "2027/1/4 9:05:00");
}

// Two owners share one event, and each Note handler adds its letter to ran, which records what ran
// and in which order.
struct EventManagerTest : EngineTest {
    static constexpr EventType event = EventType::BattlePassGetReward;

    auto Note(char letter) {
        return [this, letter] { ran += letter; };
    }

    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    std::string ran;
};

TEST_F(EventManagerTest, HandlersMayComeAndGoDuringANotice) {
    EventManager::AddEvent(event, first, [&] {
        // Removes this handler while it is running, along with the later 'a' of the same owner.
        // The next line still uses the captures, so the manager must keep the handler alive until
        // it returns.
        EventManager::RemoveEvent(event, first);
        EventManager::AddEvent(event, second, Note('c'));
    });
    EventManager::AddEvent(event, first, Note('a'));
    EventManager::AddEvent(event, second, Note('b'));
    EventManager::Notice(event);
    second.DestroyImmediate();
    // The owner of b and c is destroyed and the handlers of first are removed, so this adds
    // nothing. Both letters come from the first notice, which therefore also ran the handler added
    // during it.
    EventManager::Notice(event);
    EXPECT_EQ(ran, "bc");
}

TEST_F(EventManagerTest, APlainHandlerThatThrowsIsDroppedAndAPayloadOneReachesTheSender) {
    // Thrown away after its first failure, so two notices leave one fault, and 'a' behind it still
    // runs both times.
    EventManager::AddEvent(event, first, [] { throw std::runtime_error("broken"); });
    EventManager::AddEvent(event, first, Note('a'));
    EventManager::AddEvent<char>(event, first, [&](char letter) { ran += letter; });
    EventManager::AddEvent<int>(event, first, [](int) { throw std::runtime_error("broken"); });

    EventManager::Notice(event);
    EventManager::Notice(event);
    // The type of the payload picks the handlers: a char reaches the char handler and passes by
    // the int one, which would throw.
    EventManager::Notice(event, 'p');
    EXPECT_THROW(EventManager::Notice(event, 1), std::runtime_error);
    // Without an owner this clears the event for both kinds of handler, so the two notices after
    // it add nothing to aap.
    EventManager::RemoveEvent(event);
    EventManager::Notice(event);
    EventManager::Notice(event, 'q');

    EXPECT_EQ(ran, "aap");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace Ember
