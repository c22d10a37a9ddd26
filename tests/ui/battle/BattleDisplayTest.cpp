/*
 * Launches the real game, brings a new player into battle and then sets the run's data by hand to
 * see how the display, its update system and the save respond. Launch puts in a copy of a map with
 * a short play time and switches the spawner off. Tests mostly write into the world's singletons
 * and run a frame or more before they look, because the systems pass the values on only then.
 * Relaunch gives a test a second run under other conditions.
 */
#include "app/Game.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/GameplaySystem.h"
#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/publishing/PublishingService.h"
#include "progression/TemporaryValue.h"
#include "progression/rewards/MonthCardHelper.h"
#include "support/EngineTest.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/BattleUIUpdateSystem.h"
#include "ui/battle/PauseComponents.h"
#include "ui/battle/display/WeaponSkillItem.h"

namespace Ember {
namespace {

using namespace Game;
using namespace Game::UINS;
using SaveNS::PlayerData;

/// A new player's run in the real game, on a field where no enemy appears.
class BattleDisplayTest : public EngineTest {
protected:
    static constexpr int playTime = 100;

    BattleDisplayTest() { Launch(); }
    // Stops the game while map still exists, since TemporaryValue::MapData points to it.
    ~BattleDisplayTest() override { StopGame(); }

    /// `prepare` has the save before the battle does.
    void Launch(const std::function<void()>& prepare = {}) {
        // The save is not there yet when this returns, so frames run until it is; the design data
        // and the save are used right after.
        StartGame({.audio = AudioOutput::None});
        while (!SaveNS::SaveManager::Instance().HasPlayerData()) RunFrames(1);
        // A copy, so the shipped design data keep their play time. The game reads it through the
        // pointer, so a test can still change it during the run.
        map = *GameData().GetAllMapExEndlessMode().front();
        map.playTime = playTime;
        TemporaryValue::MapData = &map;
        Spawner().enabled = false;
        if (prepare) prepare();
        RunSeconds(2);
    }
    void Relaunch(const std::function<void()>& prepare = {}) {
        StopGame();
        Launch(prepare);
    }

    static World& Field() { return *World::Default(); }
    static BattleUIManager& Display() { return *BattleUIManager::instance; }
    static BattleUIUpdateSystem& Bridge() { return BattleUIUpdateSystem::Get(); }
    static EnemySpawnSystem& Spawner() { return Field().GetSystem<EnemySpawnSystem>(); }
    template <class T>
    static T& The() {
        return Field().GetSingleton<T>();
    }
    // The name may be that of a container, since the component is looked for among its children
    // too.
    template <class T>
    static T& Widget(std::string_view name) {
        return *Display().Owner().Find(name)->GetInChildren<T>();
    }
    static std::string Clock() { return Widget<Label>("timeText").GetText(); }

    MapData map;
};

TEST_F(BattleDisplayTest, TimeEndsTheRunAsAWinUnlessTheSuperBossLives) {
    for (const bool bossLives : {false, true}) {
        Relaunch();
        Spawner().isHaveSuperBoss = bossLives;
        // Half a second past the play time the clock already reads zero, but the run goes on. It
        // ends at the next whole second, 101, and the survival time is still given as 100.
        The<GameplayRuntimeData>().currentGameTime = playTime + 0.5;
        RunFrames(1);
        EXPECT_EQ(Clock(), "00:00");
        EXPECT_FALSE(Display().dieWindowIsOpen);

        The<GameplayRuntimeData>().killEnermyCount = 7;
        The<GameplayRuntimeData>().currentGameTime = playTime + 1;
        RunFrames(1);
        EXPECT_TRUE(Display().dieWindowIsOpen);
        EXPECT_EQ(Display().isFail, bossLives);
        EXPECT_EQ(Display().SurvivalTime, playTime);
        EXPECT_EQ(PlayerData().ekPoint, 7u) << "the last frame's kills count";
        // The relaunch uses the same player folder. Points carried over by the save would make 14
        // of the second pass's 7.
        PlayerData().ekPoint = 0;
    }
}

TEST_F(BattleDisplayTest, RewardTimeIsStillRecordedPastThePlayTimeAndAnyEndOfItIsAWin) {
    // With the super boss met and beaten, the run goes on past the play time, here to 105 s, and
    // kills and drops still count.
    Spawner().isHaveSuperBoss = Spawner().SuperBossIsDie = true;
    The<EnemySpawnerRuntimeData>().passedTime = 0;
    The<GameplayRuntimeData>().currentGameTime = playTime + 5;
    The<GameplayRuntimeData>().killEnermyCount = 42;
    constexpr int drops = 20;
    for (int i = 0; i < drops; ++i) Field().Create(DropEquipFram{});
    RunFrames(2);
    EXPECT_FALSE(Display().dieWindowIsOpen);
    EXPECT_EQ(Display().skillNumber, 42u);
    int pieces = 0;
    // Summed over all entries, because the drops may be spread over several pieces of equipment.
    // Each of the 20 drops is expected to give the number of the map's first entry.
    for (const EquipPieces& won : Bridge().DropEquip) pieces += won.pieces;
    EXPECT_EQ(pieces, drops * map.equipDropList.front().number);

    // Death in reward time ends the run, but not as a failure.
    The<PlayerHpComponent>().currentHp = 0;
    RunFrames(1);
    EXPECT_TRUE(Display().dieWindowIsOpen);
    EXPECT_FALSE(Display().isFail);
}

TEST_F(BattleDisplayTest, MapWithoutAPlayTimeCountsUpAndNeverEnds) {
    map.playTime = 0;
    // 754 s = 12 × 60 + 34.
    The<GameplayRuntimeData>().currentGameTime = 754;
    RunFrames(1);
    EXPECT_EQ(Clock(), "12:34");
    EXPECT_FALSE(Display().dieWindowIsOpen);
}

TEST_F(BattleDisplayTest, HandBacksApplyOnceAndASkillsImmunityWaitsItsTurn) {
    const int gold = Display().Gold;
    // Both amounts are handed over before a frame runs, so they must add up to 35 rather than the
    // second replacing the first.
    Bridge().AddGold(10);
    Bridge().AddGold(25);
    // Of two requests in the same frame the longer one shows: 1.5 over 1 here, 3 over 1.5 below.
    // After one second 0.5 is left, so the shorter one was not added on top.
    Bridge().SetPlayerIgnoreCD(1.5f);
    Bridge().SetWeaponSkillPlayerIgnoreCd(1);
    RunFrames(1);
    EXPECT_EQ(The<PlayerInjuredData>().ignoreCD, 1.5f);
    RunSeconds(1);
    EXPECT_NEAR(The<PlayerInjuredData>().ignoreCD, 0.5f, 0.05f);
    EXPECT_EQ(Display().Gold, gold + 35);

    Bridge().SetPlayerIgnoreCD(1.5f);
    Bridge().SetWeaponSkillPlayerIgnoreCd(3);
    RunFrames(1);
    EXPECT_EQ(The<PlayerInjuredData>().ignoreCD, 3);

    // Coming back uses up one of the two rebirths, restores full health and sets the immunity to
    // 2, although almost 3 seconds were still left.
    TemporaryValue::reborn = 2;
    The<PlayerHpComponent>().currentHp = 0;
    Bridge().needResurrection = true;
    RunFrames(1);
    EXPECT_EQ(The<PlayerHpComponent>().currentHp, The<PlayerHpComponent>().currentMaxHp);
    EXPECT_EQ(The<PlayerInjuredData>().ignoreCD, 2);
    EXPECT_EQ(TemporaryValue::reborn, 1);
}

TEST_F(BattleDisplayTest, AgentCardGathersEveryOrbEachHalfMinute) {
    for (const bool hasCard : {false, true}) {
        // The card must be in the save before the battle starts, hence the callback.
        Relaunch([hasCard] {
            if (hasCard) MonthCardHelper::Unlock(MonthCardType::AgentCar, Calendar::Now());
        });
        const Entity orb = Field().Create(ExpOrbComponent{});
        // Launch has already run 2 seconds, so this reaches about 29 and the next step about 32,
        // on either side of the half minute.
        RunSeconds(27);
        EXPECT_FALSE(Field().Read<ExpOrbComponent>(orb).autoCollecting);
        RunSeconds(3);
        EXPECT_EQ(Field().Read<ExpOrbComponent>(orb).autoCollecting, hasCard);
        EXPECT_EQ(Widget<Image>("playerAgentHpBar").IsRunning(), hasCard);
    }
}

TEST_F(BattleDisplayTest, SkillIconFollowsItsCooldownAfterTheSkillIsRaised) {
    const ItemData* skill = nullptr;
    Relaunch([&skill] {
        skill = GameData().GetActiveSkillData().Values().front();
        TemporaryValue::ActiveItemDatas = {skill};
    });
    auto& gameplay = Field().GetSystem<GameplaySystem>();
    // Raising a skill swaps the item for its next level, so the weapon is then looked up under the
    // new id.
    gameplay.RemoveItem(skill);
    gameplay.AddItem(skill->nextItem);
    RunSeconds(1);
    auto& weapon = *Field().GetSystem<WeaponRootSystem>().WeaponActiveDic.at(skill->nextItem->ID());
    weapon.reloadTime = 8;
    weapon.remainReloadTime = 2;
    // Called directly, without a frame in between that could count the reload down: 2 / 8 = 0.25.
    Display().SetSkillPro();
    EXPECT_EQ(Widget<Image>("proImg").fillAmount, 0.25f);
}

TEST_F(BattleDisplayTest, RowsHaveSixSlotsOrOneForEachItem) {
    for (const auto& [held, slots] : {std::pair{8u, 8u}, {3u, 6u}}) {
        OwnedItems items;
        for (const ItemData* weapon : GameData().GetAllRootWeaponItemData()) items.push_back({weapon->ID(), weapon});
        // Needs at least eight root weapons in the design data; with fewer, resize would add empty
        // entries.
        items.resize(held);
        Display().RefreshTopbuff(items);
        EXPECT_EQ(Widget<ItemRow>("weaponParent").slots.size(), slots);
        EXPECT_EQ(Widget<ItemRow>("skillParent").slots.size(), 6u);
    }
}

TEST_F(BattleDisplayTest, SourcesStaySilentUntilTheLastPausingPanelIsHidden) {
    SceneObject& speaker = SceneObject::Create("Speaker");
    const auto& source = speaker.Add<AudioSource>();
    speaker.Add<AudioSourceInit>();
    auto& first = SceneObject::Create("First").Add<AudioSourcePause>();
    auto& second = SceneObject::Create("Second").Add<AudioSourcePause>();
    // Both panels are active by now, so hiding the first still leaves one pause in force.
    first.SetActive(false);
    EXPECT_EQ(source.Volume(), 0);
    second.SetActive(false);
    EXPECT_EQ(source.Volume(), 0.5f);
}

TEST_F(BattleDisplayTest, NewPlayerWhoDoesNotMoveIsReportedOnce) {
    RunSeconds(40);
    // The log is read from the file, so pending events have to be written first.
    Publishing::Service().Flush();
    const std::string log = playerFolder.Read("analytics.jsonl");
    ASSERT_NE(log.find("Guide30SeNoMove"), log.npos);
    // The first and the last occurrence are the same, so there is exactly one.
    EXPECT_EQ(log.find("Guide30SeNoMove"), log.rfind("Guide30SeNoMove"));
}

}  // namespace
}  // namespace Ember
