/*
 * Runs the started game in its hall and works it by pressing named widgets, then looks at the game
 * state, the shown texts and the files in the player's folder. The fixture writes a save, sets the
 * calendar and starts the game, and its destructor stops it again. Widget finds an object by name,
 * and TextOf and Press build on it. Saves and tracked events reach their files with a delay, so
 * the helpers that read them flush the publishing service first.
 */
#include "app/Game.h"
#include "core/common/GameCommon.h"
#include "core/common/SceneKeys.h"
#include "core/data/GameDataSystem.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/publishing/PublishingService.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "progression/TemporaryValue.h"
#include "support/EngineTest.h"
#include "ui/common/HallAttributeItem.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/power_ups/PowerUpPanel.h"
#include "ui/hall/settings/SettingPanel.h"
#include "ui/hall/stages/EndlessPanel.h"
#include "ui/hall/stages/StageSelectPanel.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;

/// The real hall of a player who is past the tutorials. The battle is an empty scene.
class HallSceneTest : public EngineTest {
protected:
    // The save and the calendar have to be in place before the game starts, for it to begin from
    // them. The battle scene is registered before a test can press a start button, and the four
    // seconds let the launch reach the hall.
    HallSceneTest() {
        playerFolder.Write("save.json", R"({"version": 1, "GuideStep": 300, "sevenSignDay": 7, "unlockedMaps": [2]})");
        Calendar::Set({2027, 1, 4, 9, 0, 0});
        StartGame({.audio = AudioOutput::None});
        Scenes::Register(std::string(SceneKeys::battle), [](SceneObject&) {});
        RunSeconds(4);
    }
    ~HallSceneTest() override { StopGame(); }

    // The result of Find is dereferenced at once, so the name must exist below the view.
    static SceneObject& Widget(const Component& view, std::string_view name) { return *view.Owner().Find(name); }
    // Gives "hidden" when the widget or one of its parents is inactive, which lets a test compare
    // visibility and text in one expectation.
    static std::string TextOf(const Component& view, std::string_view name) {
        const SceneObject& widget = Widget(view, name);
        return widget.ActiveInHierarchy() ? widget.GetInChildren<Label>()->GetText() : "hidden";
    }
    // Calls the click handler directly, without a pointer, so it works the same wherever the
    // button is on the screen.
    static void Press(const Component& view, std::string_view name) { Widget(view, name).Get<Button>()->onClick(); }

    // Looks for the event as plain text anywhere in the file, so a longer name that contains it
    // would match as well.
    bool WasTracked(std::string_view event) const {
        Publishing::Service().Flush();
        return playerFolder.Read("analytics.jsonl").find(event) != std::string::npos;
    }
};

TEST_F(HallSceneTest, AStageStartHandsOverTheChosenMapAndUploadsOnceTheBattleIsIn) {
    EXPECT_EQ(AudioManager::CurrentPlaylist(), "launch_music");
    // A leftover wave of 9 makes it visible that starting a stage sets the wave back to 0.
    TemporaryValue::CurrentWave = 9;
    const auto& stages = LeaveFor<StageSelectPanel>();
    Press(stages, "StageSelectItem1");
    Press(stages, "startBtn");
    // Changed after the start button is pressed, so 77 can be in the file only if the save is
    // written later, on the way into the battle.
    PlayerData().ekPoint = 77;
    RunSeconds(1);

    // Item 1 counts from zero and so stands for the second map, which the save lists as unlocked.
    const MapData* second = GameData().GetAllMapExEndlessMode().at(1);
    EXPECT_EQ(Scenes::ActiveAddress(), SceneKeys::battle);
    EXPECT_EQ(TemporaryValue::MapData, second);
    EXPECT_EQ(TemporaryValue::CurrentWave, 0u);
    EXPECT_TRUE(WasTracked(fmt::format("mission_{}_entry", second->mapDex)));
    EXPECT_EQ(SaveNS::SaveData::FromJson(playerFolder.Read("save.json"))->ekPoint, 77u);
}

// The rows run from the highest level down: row 6 of eight is level 8 - 6 = 2. The run therefore
// starts at wave 1, and the tracked event names level 2.
TEST_F(HallSceneTest, AnEndlessRunStartsAtTheWaveBeforeTheChosenLevel) {
    PlayerData().endlessMaxLevel = 2;
    const auto& endless = LeaveFor<EndlessPanel>();
    Press(endless, "EndlessPanelItem6");  // Of eight rows.
    Press(endless, "startBtn");
    EXPECT_EQ(TemporaryValue::MapData, GameData().GetEndlessMode());
    EXPECT_EQ(TemporaryValue::CurrentWave, 1u);
    EXPECT_TRUE(WasTracked("endless_2_complete"));
}

TEST_F(HallSceneTest, TheGiftCountdownFollowsTheFirstToEndAndMovesOnWhenItHas) {
    Calendar::Set({2027, 1, 5, 0, 0, 0});
    // Taken from the calendar just set, so both end times count from the same moment. 26 hours, 3
    // minutes and 4 seconds show as 1d2:03:04.
    const int64_t now = GameCommon::TimeToTimesTamp(Calendar::Now());
    TemporaryValue::CouldGifts = {{.endtime = now + 26 * 3600 + 3 * 60 + 4, .extradata = "0;2;1"}};
    EventManager::Notice(EventType::RefreshLimitGift);
    EXPECT_EQ(TextOf(Hall(), "limitGiftTime"), "1d2:03:04");

    // The new gift is second in the list but ends first, so it takes over the countdown.
    TemporaryValue::CouldGifts.push_back({.endtime = now + 5, .extradata = "0;2;1"});
    EventManager::Notice(EventType::RefreshLimitGift);
    EXPECT_EQ(TextOf(Hall(), "limitGiftTime"), "0:00:05");
    // After seven seconds the short gift is over and the long one returns with about 1d2:02:57
    // left. Only the tens of seconds are compared, which leaves room for a frame more or less.
    RunSeconds(7);
    EXPECT_TRUE(TextOf(Hall(), "limitGiftTime").starts_with("1d2:02:5"));

    // Two days after the start, the 26 hours of the remaining gift are over too.
    Calendar::Set({2027, 1, 7, 0, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(TextOf(Hall(), "limitGiftTime"), "hidden");
}

TEST_F(HallSceneTest, ANewPipLightsWhenItsStarLandsAndNeverAfterARefund) {
    PlayerData().coins = 90000;
    const auto& powerUps = LeaveFor<PowerUpPanel>();
    RunSeconds(1);
    const Image& pip = *Widget(powerUps, "Reborn").Find("levelImgArray[0]")->Get<Image>();
    // Kept as a pointer, since the pip is judged by whether it still uses the same sprite.
    const Sprite* dark = pip.sprite;
    Press(powerUps, "Reborn");

    // The refund comes while the star is still on its way. Two seconds are longer than the flight,
    // so a late landing would have lit the pip by then.
    Press(powerUps, "upBtn");
    Press(powerUps, "refreshBtn");
    RunSeconds(2);
    EXPECT_EQ(pip.sprite, dark);

    // Without a refund the star lands between 0.9 and 1.1 seconds after the press.
    Press(powerUps, "upBtn");
    RunSeconds(0.9f);
    EXPECT_EQ(pip.sprite, dark);
    RunSeconds(0.2f);
    EXPECT_NE(pip.sprite, dark);
}

TEST_F(HallSceneTest, TheSettingsTakeEffectAtOnceAndAreStoredOnTheWayBackToTheHall) {
    // Reads the file anew at each call, so it tells what is stored and not what is in memory.
    const auto stored = [this] {
        Publishing::Service().Flush();
        return SaveNS::SaveData::FromJson(playerFolder.Read("save.json")).value();
    };
    const int musicBefore = stored().musicVolume;
    PlayerData().highPerformace = PlayerData().showDamage = true;
    auto& settings = LeaveFor<SettingPanel>();
    Widget(settings, "musicSlider").Get<Slider>()->SetValue(0.555f);
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.555f);
    // Both flags start as true, so the first press turns them off and the second on again. The
    // frame rate follows in the same call, 30 or 60.
    for (const bool on : {false, true}) {
        Press(settings, "africaPerformacebtn");
        EXPECT_EQ(std::pair(PlayerData().highPerformace, PlayerData().showDamage), std::pair(on, on));
        EXPECT_EQ(Application::TargetFrameRate(), on ? 60 : 30);
    }
    // A third press leaves both flags off, which differs from the values set at the start and can
    // be recognised in the save.
    Press(settings, "africaPerformacebtn");
    RunSeconds(0.5f);
    // 0.555 becomes 55, as the fraction is cut off and not rounded, while the audio keeps the
    // exact value.
    EXPECT_EQ(PlayerData().musicVolume, 55);
    EXPECT_EQ(stored().musicVolume, musicBefore) << "a slider stores nothing by itself";

    Press(settings, "closeBtn");
    RunSeconds(0.5f);
    EXPECT_TRUE(Hall().IsShown());
    EXPECT_FALSE(settings.IsShown());
    const SaveNS::SaveData saved = stored();
    EXPECT_EQ(std::tuple(saved.musicVolume, saved.highPerformace, saved.showDamage), std::tuple(55, false, false));
}

// The extra part is unfolded before the card is closed, so the last expectation shows that opening
// the card folds it again.
TEST_F(HallSceneTest, TheAttributeCardClosesByItsBackgroundAndAlwaysOpensFolded) {
    const auto isShown = [](std::string_view name) { return Widget(Hall(), name).ActiveInHierarchy(); };
    Press(Hall(), "showArributeBtn");
    Press(Hall(), "OpenAddAtributeBtn");
    EXPECT_TRUE(isShown("addAttributeObj"));
    Press(Hall(), "bgBtn");
    RunSeconds(0.3f);
    EXPECT_FALSE(isShown("attributeNode"));
    Press(Hall(), "showArributeBtn");
    EXPECT_TRUE(isShown("attributeNode"));
    EXPECT_FALSE(isShown("addAttributeObj"));
}

TEST_F(HallSceneTest, AnAttributeRowShowsItsNumbersAsItsRecordSays) {
    using enum PropertyData::ValueType;
    auto& row = *Make<HallAttributeItem>(RolePropertyType::Power).Build(Hall().Owner()).Get<HallAttributeItem>();
    // Percentages are multiplied first: 0.25 times 100 gives 25%, while -9 times 1 stays -9%. The
    // whole number 115 ignores its multiple of 100. A negative bonus is hidden, and so is one of
    // 0.01, and a value as small as 0.004 shows as a dash.
    const struct {
        PropertyData::ValueType type;
        float number, bonus, multiple;
        const char *value, *plus;
    } cases[] = {
        {Int, 115, 10, 100, "115", "+10"},
        {Percentage, 0.25f, 0.5f, 100, "25%", "+50%"},
        {Percentage, -9, -3, 1, "-9%", "hidden"},
        {Float, 0.004f, 0.01f, 1, "-", "hidden"},
    };
    for (const auto& [type, number, bonus, multiple, value, plus] : cases) {
        PropertyData record;
        record.valueType = type;
        row.SetData(&record, number, bonus, multiple);
        EXPECT_EQ(TextOf(row, "attributeTxt"), value);
        EXPECT_EQ(TextOf(row, "atrributeSkinTxt"), plus);
    }
    // Without a record the row switches itself off.
    row.SetData(nullptr, 1, 1, 1);
    EXPECT_FALSE(row.Owner().ActiveSelf());
}

}  // namespace
}  // namespace Ember::Game::UINS
