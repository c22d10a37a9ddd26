/*
 * Plays at random and fails when the game gets stuck. Run repeats two steps: Act draws a habit by
 * weight, performs it through Input and lets some frames pass, then Watch checks the player's
 * wealth and how long ago the hall, the field or another scene was last reached. Habits that aim
 * at a widget go through ChooseTarget, which draws from the targets found by FindTargets and
 * counts each use. The action counter serves as the clock for both patience limits, and the latest
 * actions are kept for the failure message.
 */
#include "playtest/Tapper.h"

#include <algorithm>
#include <deque>
#include <map>
#include <ostream>
#include <set>

#include <fmt/ranges.h>

#include "core/panels/UIBase.h"
#include "core/save/SaveManager.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "playtest/Autoplay.h"
#include "playtest/Driver.h"
#include "playtest/RunSetUp.h"
#include "playtest/Script.h"
#include "playtest/WealthWatch.h"
#include "playtest/WidgetNames.h"

namespace Ember::Playtest {
namespace {

/// The most actions that it may take to get back to the open hall or field, and to get from one to the other.
constexpr int patienceWithAWindow = 1500;
constexpr int patienceWithAScene = 15000;
// Bounds the list in a failure message, which would otherwise hold the whole run.
constexpr size_t actionsRecalled = 12;
constexpr int64_t secondFinger = 1;

// The path names the widget that answers, while the pixel lies on the graphic that catches the
// touch, which may be a descendant of it.
struct Target {
    std::string path;
    Vec2 pixel;
};

// Climbs from a touched graphic to the nearest widget with a handler, starting with its own; null
// when there is none up to the root.
const SceneObject* TakerOfTaps(const SceneObject* widget) {
    while (widget && !widget->Get<ClickHandler>() && !widget->Get<PressHandler>()) widget = widget->Parent();
    return widget;
}

/// Every widget that would answer a tap now.
std::vector<Target> FindTargets() {
    std::vector<PlacedGraphic> graphics = Canvas::PlaceAll();
    // Graphics that let touches through must go first, or an icon on a button would count as
    // covering it.
    std::erase_if(graphics, [](const PlacedGraphic& placed) { return !placed.takesTouches; });

    std::vector<Target> targets;
    for (const PlacedGraphic& placed : graphics) {
        const SceneObject* taker = TakerOfTaps(&placed.graphic->Owner());
        // A disabled control is no target, but its graphic stays in the list and still covers what
        // lies beneath.
        if (!taker || (taker->Get<Control>() && !taker->Get<Control>()->IsUsable())) continue;
        const Rect box = placed.VisibleBounds();
        if (box.IsEmpty()) continue;
        // The middle of a backdrop lies under its window.
        for (const Vec2 pixel : {box.Centre(), glm::mix(box.min, box.Centre(), 0.1f)}) {
            // Searches from the end of the list, where the topmost graphic is. For a box from 0,0
            // to 200,100 the pixels tried are 100,50 and then 10,5.
            const auto top = std::find_if(graphics.rbegin(), graphics.rend(), [pixel](const PlacedGraphic& other) {
                return other.VisibleBounds().Contains(pixel);
            });
            if (top == graphics.rend() || top->graphic != placed.graphic) continue;
            targets.push_back({PathOf(*taker), pixel});
            // One pixel is enough for a graphic, though a widget with several graphics can still
            // be listed more than once.
            break;
        }
    }
    return targets;
}

std::set<std::string> ShownPanels() {
    std::set<std::string> names;
    for (const Canvas* canvas : Canvas::All()) {
        for (const SceneObject* child : canvas->Owner().Children()) {
            if (child->ActiveSelf() && child->Get<Game::UINS::UIBase>()) names.insert(child->name);
        }
    }
    return names;
}

int64_t HeldChests() {
    using namespace Game::SaveNS;
    // Widened before the sum, which might overflow a narrower type. Without player data the count
    // is 0.
    return SaveManager::Instance().HasPlayerData() ? int64_t{PlayerData().goldenBox} + PlayerData().sliveBox : 0;
}

class Tapper {
public:
    // The random choices all come from this one generator, so adding or reordering draws changes
    // what a given seed plays.
    Tapper(Driver& driver, uint32_t seed) : driver(driver), random(Random::CreateFromIndex(seed)) {}

    void Run(int actions) {
        // A member rather than a local counter, because Watch and ChooseTarget mark their times by
        // it. It counts finished actions, hence the + 1 in the message.
        for (; done < actions; ++done) {
            try {
                Act();
                Watch();
            } catch (const std::exception& failure) {
                throw Failure("{}\n    at action {}, after: {}", failure.what(), done + 1, fmt::join(recent, "; "));
            }
        }
        // Lets go of the fingers and the steering, so that the script's next lines do not inherit
        // them.
        Input::ReleaseAll();
        Input::Steer(Vec2(0));
        driver.RunFrames();
        driver.Output() << fmt::format("{} actions on {} widgets, {} changes of scene, through {}\n", done,
                                       tapCounts.size(), sceneChanges, fmt::join(panelsSeen, " "));
    }

private:
    struct Habit {
        int weight;
        void (Tapper::*act)();
    };

    void Act() {
        // The weights must add up to allWeights. With a smaller sum a high roll would match no
        // habit, and the search would end past the table.
        static constexpr Habit habits[] = {
            {50, &Tapper::TapAWidget},  {6, &Tapper::TapAnywhere}, {5, &Tapper::TapTwice},
            {5, &Tapper::TapTwoAtOnce}, {3, &Tapper::HoldOrLift},  {8, &Tapper::Drag},
            {2, &Tapper::TurnWheel},    {4, &Tapper::Steer},       {6, &Tapper::PressBack},
            {2, &Tapper::LeaveAWhile},  {2, &Tapper::SetTheClock}, {3, &Tapper::Linger},
            {4, &Tapper::HastenTheRun},
        };
        constexpr int allWeights = 100;
        int roll = random.NextInt(allWeights);
        // Takes each weight off the roll until it falls below zero: 58 becomes 8, then 2, then -3,
        // which picks TapTwice.
        const Habit& habit = *std::ranges::find_if(habits, [&roll](const Habit& h) { return (roll -= h.weight) < 0; });
        (this->*habit.act)();
        // Often too soon for the last answer to have played out.
        driver.RunFrames(random.NextInt(1, 12));
    }

    void Watch() {
        wealth.Check();
        const std::set<std::string> panels = ShownPanels();
        panelsSeen.insert(panels.begin(), panels.end());
        // Riding counts as being in the open, as does a battle button within reach in
        // ChooseTarget. Both restart the shorter patience.
        if (IsRiding()) lastInTheOpen = done;
        // The reveal of chests lets go only once they are all open, however many they are.
        if (const int64_t held = HeldChests(); held < std::exchange(chests, held))
            lastInTheOpen = lastChangeOfScene = done;
        // A new scene restarts the longer patience only; the shorter one goes on until the hall or
        // the field is open.
        if (scene != Scenes::ActiveAddress()) {
            scene = Scenes::ActiveAddress();
            lastChangeOfScene = done;
            ++sceneChanges;
        }
        // With lastInTheOpen at 200, the first limit is passed when done reaches 1701.
        if (done - lastInTheOpen > patienceWithAWindow || done - lastChangeOfScene > patienceWithAScene) {
            throw Failure("there is no way out of {}: {}", scene, fmt::join(panels, " "));
        }
    }

    void Note(std::string action) {
        recent.push_back(std::move(action));
        if (recent.size() > actionsRecalled) recent.pop_front();
    }

    Vec2 AnyPixel() { return Vec2{random.NextFloat(), random.NextFloat()} * Vec2(Screen::Size()); }

    /// The least used of a few, or any pixel while nothing takes taps.
    Vec2 ChooseTarget(std::string_view verb) {
        constexpr int drawn = 3;
        const std::vector<Target> targets = FindTargets();
        if (targets.empty()) return AnyPixel();
        const auto leadsToBattle = [](const Target& target) { return target.path.ends_with(".battleBtn"); };
        if (std::ranges::any_of(targets, leadsToBattle)) lastInTheOpen = done;

        const Target* chosen = nullptr;
        for (int i = 0; i < drawn; ++i) {
            const Target& target = targets[random.NextInt(static_cast<int>(targets.size()))];
            // With counts of 4, 0 and 2 the second draw wins; a tie keeps the earlier one. The
            // same target may be drawn twice.
            if (!chosen || tapCounts[target.path] < tapCounts[chosen->path]) chosen = &target;
        }
        ++tapCounts[chosen->path];
        Note(fmt::format("{} {}", verb, chosen->path));
        return chosen->pixel;
    }

    // No frame runs between down and up, so the whole touch falls between two frames.
    static void Touch(Vec2 pixel) {
        Input::PointerDown(pixel);
        Input::PointerUp(pixel);
    }

    void TapAWidget() { Touch(ChooseTarget("tap")); }

    void TapAnywhere() {
        const Vec2 pixel = AnyPixel();
        // Asked before the touch, which may remove or move what lies there.
        const Graphic* touched = Canvas::Pick(pixel);
        Note("stray tap " + (touched ? PathOf(touched->Owner()) : ""));
        Touch(pixel);
    }

    void TapTwice() {
        const Vec2 pixel = ChooseTarget("double-tap");
        Touch(pixel);
        // The second touch goes to the same pixel whatever is there by then, so it may land on
        // something that the first one opened.
        driver.RunFrames(random.NextInt(3));
        Touch(pixel);
    }

    void TapTwoAtOnce() {
        // No frame runs between the two taps, so the second is aimed before the game has had a
        // frame to answer the first.
        Touch(ChooseTarget("tap"));
        Touch(ChooseTarget("and at once"));
    }

    /// A second finger that stays down while the first goes on.
    void HoldOrLift() {
        // The finger has its own id, apart from the one that taps and drags use, and is lifted at
        // the pixel where it went down.
        if (held) {
            Note("lift");
            Input::PointerUp(*held, secondFinger);
            held.reset();
        } else {
            Input::PointerDown(held.emplace(ChooseTarget("hold")), secondFinger);
        }
    }

    void Drag() {
        const Vec2 start = AnyPixel();
        const Vec2 end = AnyPixel();
        const int frames = random.NextInt(1, 8);
        Note("drag");
        Input::PointerDown(start);
        for (int frame = 1; frame <= frames; ++frame) {
            // The last step has a fraction of 1 and lands on the end: from x 100 to 500 in 4
            // frames it visits 200, 300, 400 and 500.
            Input::PointerMove(glm::mix(start, end, static_cast<float>(frame) / frames));
            driver.RunFrames();
        }
        Input::PointerUp(end);
    }

    void TurnWheel() {
        const Vec2 pixel = AnyPixel();
        Note("wheel");
        Input::Wheel(pixel, random.NextFloat(-30, 30));
    }

    void Steer() {
        Note("steer");
        Input::Steer(Vec2{random.NextInt(-1, 2), random.NextInt(-1, 2)});
    }

    void PressBack() {
        Note("back");
        Input::KeyDown(Key::Back);
        Input::KeyUp(Key::Back);
    }

    /// No frame runs in the background.
    void LeaveAWhile() {
        Note("background");
        Input::ReleaseAll();
        Application::SetPaused(true);
        // Moves the calendar while the game is paused, so that the gap is already there when it
        // resumes.
        Calendar::Set(Calendar::Now() + TimeSpan{random.NextInt(120) * TimeSpan::minute});
        Application::SetPaused(false);
    }

    void SetTheClock() {
        // One day is listed three times and so makes up 3 of the 11 choices; the negative jumps
        // turn the calendar back.
        static constexpr double jumpsInDays[] = {0.25, 0.5, 1, 1, 1, 8, 32, 400, -0.5, -1, -40};
        const double days = jumpsInDays[random.NextInt(std::size(jumpsInDays))];
        const bool toMidnight = random.NextInt(4) == 0;
        const DateTime moment = Calendar::Now().AddDays(days);
        // One time in four it stops a second short of midnight: 5 March 14:00 plus one day is 6
        // March, whose start less a second is 5 March 23:59:59.
        Calendar::Set(toMidnight ? moment.Date().AddSeconds(-1) : moment);
        Note("clock " + Calendar::Now().ToString());
    }

    void Linger() {
        Note("wait");
        driver.RunSeconds(random.NextFloat(0.3f, 1.5f));
    }

    /// Random steering would seldom live to see a chest or a late wave.
    void HastenTheRun() {
        static constexpr std::string_view turns[] = {"exp 1",     "exp 3",    "exp 9",    "chests 1",
                                                     "chestAt 0", "gold 900", "pieces 3", "hp 0",
                                                     "time 170",  "time 400", "time 3000"};
        // Outside a run this is one more plain tap, which gives those 54 of the 100 weights there.
        if (!IsRiding()) return TapAWidget();
        const std::string_view turn = turns[random.NextInt(std::size(turns))];
        Note(fmt::format("set run {}", turn));
        // Holds what would follow "set run" in a script. It only views the text, which is a
        // literal and so outlasts it.
        Arguments arguments(turn);
        SetRun(driver, arguments);
    }

    Driver& driver;
    Random random;
    WealthWatch wealth;
    std::optional<Vec2> held;
    std::map<std::string, int> tapCounts;
    std::set<std::string> panelsSeen;
    std::deque<std::string> recent;
    // Starts as the current scene, so that the first Watch does not count a change.
    std::string scene = Scenes::ActiveAddress();
    int64_t chests = 0;
    int done = 0;
    int lastInTheOpen = 0;
    int lastChangeOfScene = 0;
    int sceneChanges = 0;
};

}  // namespace

// Each call has a fresh Tapper, so tap counts, patience and the save to compare with start anew.
void TapAtRandom(Driver& driver, int actions, uint32_t seed) {
    Tapper(driver, seed).Run(actions);
}

}  // namespace Ember::Playtest
