/*
 * Plays the whole game by script to find two kinds of trouble: entities or memory that grow from
 * run to run, and saves with extreme, unknown or null values that stop the game. Launch writes the
 * save, sets the clock and waits for the hall. Play then feeds script lines to the driver, and
 * PlayARun starts and ends in the hall, so runs can follow one another.
 */
#include <numeric>
#include <sstream>

#include <gtest/gtest.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/panels/UIControlor.h"
#include "core/save/SaveManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "engine/platform/publishing/PublishingService.h"
#include "engine/scene/SceneRuntime.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/WealthWatch.h"
#include "support/EngineTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Ember::Playtest {
namespace {

using namespace Game::UINS;
using Game::SaveNS::SaveData;
using Json = nlohmann::json;

/// The whole game, played from a given save.
class SturdinessTest : public EngineTest {
protected:
    // Runs before the members are destroyed, and also when Play has thrown, so the game is stopped
    // while the driver still exists.
    ~SturdinessTest() override { StopGame(); }

    void Launch(const std::string& save) {
        playerFolder.Write("save.json", save);
        // Set before the start, so that the launch already sees this date and not the machine's.
        SetClock("2027-01-04 09:00:00");
        StartGame({.audio = AudioOutput::None});
        // The save must send the launch to the hall, as the GuideStep of 300 in both callers does;
        // otherwise this waits in vain.
        Play("until shown HallPanel\n until hidden ChangeLoadingPanel");
    }

    void Play(const std::string& lines) {
        std::istringstream script(lines);
        // The output is never cleared, so the failure message carries everything printed since the
        // launch, not just the lines of this script.
        if (!RunScript(script, "script", AllCommands(), driver, output)) throw Failure("{}", output.str());
        wealth.Check();
    }

    /// From the hall and back, by way of a level, a chest and a crowd.
    void PlayARun(std::string_view map, std::string_view ending) {
        // The first gap takes the map with its arguments, such as "endless 2"; the second takes
        // whole script lines. Either ending passes through PlayerDiePanel.
        Play(fmt::format(R"(
            battle {}
            until hidden HallPanel
            autoplay 1
            set run seed 1
            set run exp 1
            set run chests 1
            set run time 100
            autoplay 4
            {}
            autoplay 5
            until shown PlayerDiePanel
            page-through PlayerDiePanel.bgBtn
            until shown SettlementPanel
            tap SettlementPanel.doneBtn
            until shown HallPanel
            until hidden ChangeLoadingPanel)",
                         map, ending));
    }

    // Revives go first, so that none is left when the health reaches 0.
    static constexpr std::string_view defeat = "set run revives 0\n set run hp 0";
    static constexpr std::string_view victory = "set run time 9999";

    std::ostringstream output;
    Driver driver{output};
    WealthWatch wealth;
};

size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped outside the arenas and are missing from uordblks, so hblkhd is
    // added.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

int CountObjects(const SceneObject& root) {
    int count = 1;
    for (const SceneObject* child : root.Children()) count += CountObjects(*child);
    return count;
}

// Constructing one takes the measurement, so emplace_back() with no arguments records the present
// state. The order of the fields matters, since templates is worked out from entities.
struct Footprint {
    int entities = EntityQuery(QueryFilter(*World::Default()).Including<Disabled>()).Count();
    int templates = World::Default()->EntityCount() - entities;
    int lastingObjects = CountObjects(SceneRuntime::Instance().PersistentRoot());
    size_t bytes = HeapBytes();
};

TEST_F(SturdinessTest, TwentyRunsLeaveEntitiesAndMemoryFlat) {
    Launch(R"({"version": 1, "GuideStep": 300, "sevenSignDay": 7, "highPerformace": true, "showDamage": true})");
    std::vector<Footprint> after;
    for (int run = 0; run < 20; ++run) {
        PlayARun("meadow", defeat);
        // Events still waiting to be written would otherwise count as growth.
        Publishing::Service().Flush();
        after.emplace_back();
    }

    // The first runs fill the caches: templates, glyphs, and storage that grows to fit.
    constexpr size_t slack = 256 * 1024;
    // With 20 runs this is index 9, the tenth run. Entities are held to the first run instead,
    // since they have no cache to fill.
    const Footprint& warm = after[after.size() / 2 - 1];
    EXPECT_EQ(after.back().entities, after.front().entities);
    EXPECT_EQ(after.back().templates, warm.templates);
    EXPECT_EQ(after.back().lastingObjects, warm.lastingObjects);
    // Ten runs share the 256 KiB, so a steady leak of more than about 26 KiB a run is caught.
    EXPECT_LT(after.back().bytes, warm.bytes + slack);
}

/// What is written into every field of a kind.
struct Oddity {
    std::string name;
    /// A number takes the first of these that fits its type.
    std::vector<Json> numbers;
    // Held as Json and not as a string so that it can also be null.
    Json text;
    /// What the sets hold and the maps are keyed by; without any they are null.
    std::vector<int> ids;
    bool flag;

    friend std::ostream& operator<<(std::ostream& stream, const Oddity& oddity) { return stream << oddity.name; }
};

/// Fills each field with the first value that the save accepts there.
std::string OddSave(const Oddity& oddity) {
    std::vector<Json> values = oddity.numbers;
    values.insert(values.end(), {oddity.flag, oddity.text});
    if (!oddity.ids.empty()) values.emplace_back(oddity.ids);
    for (const Json& number : oddity.numbers) {
        // One map for each number, because the values of a map have a type with limits too. The
        // reference is used up before the next emplace_back can move the elements.
        Json& map = values.emplace_back(Json::object());
        for (const int id : oddity.ids) map[std::to_string(id)] = number;
    }

    Json save = Json::parse(SaveData().ToJson());
    for (auto& [name, field] : save.items()) {
        // Each value is tried in a document of its own, so the other fields cannot cause the
        // refusal.
        const auto fits = [&](const Json& value) { return SaveData::FromJson(Json{{name, value}}.dump()).has_value(); };
        field = *std::ranges::find_if(values, fits);
    }
    // Written last, over the odd values, so that the launch still leads to the hall.
    save["version"] = 1;
    save["GuideStep"] = 300;
    return save.dump();
}

std::vector<int> EveryShippedId() {
    // Items and equipment are numbered in tens, all else from 0.
    std::vector<int> ids(150);
    std::iota(ids.begin(), ids.end(), 0);
    for (int id = 1000; id < 9000; id += 10) ids.push_back(id);
    return ids;
}

template <class... Numbers>
std::vector<Json> Greatest() {
    return {std::numeric_limits<Numbers>::max()...};
}

template <class... Numbers>
std::vector<Json> Least() {
    // For integers min() is the lowest value, which is 0 for unsigned types.
    return {std::numeric_limits<Numbers>::min()...};
}

class OddSaveTest : public SturdinessTest, public testing::WithParamInterface<Oddity> {};

TEST_P(OddSaveTest, ShowsEveryScreenAndPlays) {
    Launch(OddSave(GetParam()));
    for (const Handle<UIBase>& panel : UIControlor::Instance->GetAllUI()) {
        // Panels already up are left alone, so that the hall is still open when the runs begin.
        if (panel->IsShown()) continue;
        panel->Open(ShowType::None, false);
        Play("wait 0.5");
        panel->CloseAtOnce();
    }
    PlayARun("endless 2", defeat);
    PlayARun("meadow", victory);
    // Comes last because random taps may leave the game on any screen.
    Play("tap-at-random 300");
}

// Types run from wide to narrow, so a field gets the extreme of its own type: an int refuses the
// first three greatest values and takes 2147483647. Among the least, unsigned fields end at 0.
INSTANTIATE_TEST_SUITE_P(
    , OddSaveTest,
    testing::Values(Oddity{"Greatest", Greatest<uint64_t, int64_t, uint32_t, int, uint8_t>(), "9999/12/31 23:59:59",
                           EveryShippedId(), true},
                    Oddity{"Least", Least<int64_t, int, uint8_t>(), "0001-01-01", EveryShippedId(), false},
                    Oddity{"UnknownIdsAndUnreadableDates", {77777, 200}, "昨天 25:61", {-1, 77777}, true},
                    Oddity{"NullCollections", {0}, nullptr, {}, false}));

}  // namespace
}  // namespace Ember::Playtest
