/*
 * Starts the game against the player folder a test has prepared, lets it run for a few seconds,
 * then checks where the player lands, what is stored and which panels are up. A save has to be in
 * the folder before Launch, because the launch reads it. Later steps act through Press on panels
 * below the lasting UI object, and reported events are counted by reading the log back from the
 * same folder.
 */
#include "app/Game.h"
#include "core/common/SceneKeys.h"
#include "core/panels/UIControlor.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/publishing/PublishingService.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "ui/common/AdvertButton.h"
#include "ui/common/Theme.h"
#include "ui/launch/ChangeLoadingPanel.h"

namespace Ember {
namespace {

using namespace Game::SaveNS;
using namespace Game::UINS;

/// The real launch. Its scenes are left empty; the scripts in tests/play go on into the real ones.
class LaunchTest : public EngineTest {
protected:
    // The play time test counts on this value: 1000 stored seconds and these 3 make its 1003.
    static constexpr float launchSeconds = 3;

    static void Launch() {
        StartGame({.audio = AudioOutput::None});
        // Registered before the first frame runs, so that whichever of the two scenes the launch
        // picks is built empty.
        for (const auto scene : {SceneKeys::hall, SceneKeys::battle})
            Scenes::Register(std::string(scene), [](SceneObject&) {});
        RunSeconds(launchSeconds);
    }
    static SceneObject& Persistent(std::string_view name) {
        return *NotDestroyUIControlor::Instance->Owner().Find(name);
    }
    static void Press(std::string_view panel, std::string_view button) {
        Button& pressed = *Persistent(panel).Find(button)->Get<Button>();
        // Calling onClick directly goes past the button's own state, hence the check. A failed
        // ASSERT leaves only this helper, so the test itself goes on, without the click.
        ASSERT_TRUE(pressed.IsUsable());
        pressed.onClick();
    }
    int CountEvents(std::string_view name) const {
        Publishing::Service().Flush();
        const std::string log = playerFolder.Read("analytics.jsonl");
        int count = 0;
        // Counts occurrences of the text, so a name inside a longer one counts too. PlayThan3Min
        // is not part of PlayThan30Min, which keeps the milestones apart.
        for (size_t at = log.find(name); at != log.npos; at = log.find(name, at + 1)) ++count;
        return count;
    }
};

TEST_F(LaunchTest, NewPlayerGetsTheDefaultDocumentAndTheTeachingBattle) {
    Launch();
    EXPECT_EQ(Scenes::ActiveAddress(), SceneKeys::battle);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(AudioManager::MasterVolume(), 0.5f);
    EXPECT_EQ(AudioManager::PlaylistMasterVolume(), 1);
    StopGame();
    // Written member for member as a new player's document is (see SaveTest), with nothing else in the file.
    const std::string stored = playerFolder.Read("save.json");
    const SaveData document = SaveData::FromJson(stored).value();
    EXPECT_EQ(document.ToJson(), stored);
    EXPECT_EQ(document.coins, 500u);
    EXPECT_EQ(document.GuideStep, 0);
}

TEST_F(LaunchTest, ReturningPlayerGetsTheirSettingsAndTheHallOnceTaught) {
    // The two steps stand on either side of the border: 99 still leads to the battle, 100 to the
    // hall.
    for (const auto& [step, scene] : {std::pair{99, SceneKeys::battle}, {100, SceneKeys::hall}}) {
        playerFolder.Write("save.json", fmt::format(R"({{"version": 1, "soundVolume": 20, "GuideStep": {}}})", step));
        Launch();
        EXPECT_EQ(Scenes::ActiveAddress(), scene);
        EXPECT_EQ(Application::TargetFrameRate(), 30);
        EXPECT_FLOAT_EQ(AudioManager::MasterVolume(), 0.2f);
        StopGame();
    }
}

TEST_F(LaunchTest, UnreadableSaveHoldsTheLaunchUntilThePlayerStartsAnew) {
    playerFolder.Write("save.json", "{\"coins\": 12");
    Launch();
    // Retrying reads the same broken text, so the launch must stay at the start scene and leave
    // the file byte for byte as it was.
    Press("UnreadableSavePanel", "retryBtn");
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveAddress(), SceneKeys::start);
    EXPECT_EQ(playerFolder.Read("save.json"), "{\"coins\": 12");

    Press("UnreadableSavePanel", "startAnewBtn");
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveAddress(), SceneKeys::battle);
}

TEST_F(LaunchTest, PlayerIsToldWhenTheBackupWasUsed) {
    playerFolder.Write("save.json", "?");
    playerFolder.Write("save.json.bak", R"({"version": 1, "coins": 7})");
    Launch();
    EXPECT_EQ(PlayerData().coins, 7u);
    EXPECT_TRUE(Persistent("SaveNoticePanel").ActiveInHierarchy());
}

TEST_F(LaunchTest, PlayerIsToldOnceThatTheSaveCannotBeWritten) {
    // A directory where the temporary file belongs makes writing the save fail.
    create_directory(Paths::PlayerFolder() / "save.json.tmp");
    Launch();
    const auto saveAndLook = [] {
        SaveManager::Instance().SaveData();
        Publishing::Service().Flush();
        RunSeconds(1);
        return Persistent("SaveNoticePanel").ActiveInHierarchy();
    };
    ASSERT_TRUE(saveAndLook());
    Press("SaveNoticePanel", "closeBtn");
    // The directory is still in the way, so this save fails as well, yet the closed notice must
    // not return.
    EXPECT_FALSE(saveAndLook());
}

TEST_F(LaunchTest, CoverBooksPlayTimeAndReportsEachMilestoneOnce) {
    playerFolder.Write("save.json", R"({"version": 1, "playTime": 1000})");
    Launch();
    ChangeLoadingPanel& cover = *ChangeLoadingPanel::Instance;
    std::string calls;
    // Both calls are made before a frame runs; the callbacks must still come in the order of the
    // calls, and the cover ends up open.
    cover.ClosePanel([&] { calls += "closed "; });
    cover.OpenPanel([&] { calls += "opened"; });
    RunSeconds(0.5f);
    EXPECT_EQ(calls, "closed opened");
    EXPECT_TRUE(cover.Owner().ActiveSelf());
    EXPECT_EQ(PlayerData().playTime, 1003);
    // 1003 seconds are past 180 and 900 but short of 1800, so two of the three milestones are
    // reported.
    EXPECT_EQ(CountEvents("PlayThan3Min"), 1);
    EXPECT_EQ(CountEvents("PlayThan15Min"), 1);
    EXPECT_EQ(CountEvents("PlayThan30Min"), 0);
}

TEST_F(LaunchTest, AdvertButtonPaysOnlyForAnAdvertWatchedToItsEnd) {
    Launch();
    const Node node = Theme::BattleAdButton("UI_Confirm", BehaviourTrack::TreasureBox_UpgradBox, "ad_boxup_click");
    AdvertButton& advert = *node.Build(SceneObject::Create("panel")).Get<AdvertButton>();
    int rewards = 0;
    advert.OnWatched([&] { ++rewards; });

    advert.button->onClick();
    // Skipped before the end, which the second round reaches within 3.1 seconds. The 2 seconds
    // after the skip would bring a late reward to light.
    RunSeconds(2.5f);
    Press("AdvertOverlay", "skipBtn");
    RunSeconds(2);
    EXPECT_EQ(rewards, 0);

    advert.button->onClick();
    RunSeconds(3.1f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Persistent("AdvertOverlay").ActiveSelf());
    EXPECT_EQ(CountEvents("ad_boxup_click"), 2);

    advert.ReportClosed();
    advert.ReportShown();
    advert.ReportShown();
    advert.ReportClosed();
    // Four calls leave two events: a close with nothing shown and a second show in a row are not
    // counted.
    EXPECT_EQ(CountEvents("TreasureBox_UpgradBox"), 2);

    advert.available = false;
    // The button takes up the change of availability only when a frame runs.
    RunFrames();
    EXPECT_FALSE(advert.button->IsUsable());
}

TEST_F(LaunchTest, ExitDialogQuitsOnlyOnAYes) {
    Launch();
    AdAndPurchase::ShowExitDialog();
    Press("QuitPanel", "cancelBtn");
    EXPECT_FALSE(Application::IsQuitting());
    AdAndPurchase::ShowExitDialog();
    Press("QuitPanel", "quitBtn");
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace Ember
