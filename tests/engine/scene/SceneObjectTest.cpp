/*
 * Checks when components get their callbacks, and how coroutines and signal connections depend on
 * the object that owns them. Recorder appends a word per callback to a shared string, so one
 * comparison covers both the calls and their order, while Waiter counts how far its routines have
 * come. Time moves only when a test runs frames, which last a sixtieth of a second.
 */
#include <gmock/gmock.h>

#include "engine/base/Signal.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Recorder : Component {
    explicit Recorder(std::string& trace) : trace(trace) {}

    void Awake() override { trace += "awake "; }
    void OnEnable() override { trace += "enable "; }
    void Start() override { trace += "start "; }
    void Update() override { trace += "update "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }

    std::string& trace;
};

struct Waiter : Component {
    Routine Inner() {
        co_await WaitForSeconds(1);
        ++steps;
    }
    Routine Outer() {
        ++steps;
        co_await Inner();
        co_await WaitForSecondsRealtime(1);
        ++steps;
    }

    int steps = 0;
};

// A base of its own, so that the trace outlives the objects that the engine's fixture destroys.
struct Traced {
    std::string trace;
};
// Bases are destroyed in reverse order, so Traced has to come first: teardown may still write
// "destroy" through a Recorder's reference.
struct SceneObjectTest : Traced, EngineTest {};

// Under an inactive parent not even Awake runs. Destroy is deferred: the handle stays valid and
// the object gets one more update before "disable destroy" at the next frame. Start does not
// repeat after the second enable.
TEST_F(SceneObjectTest, CallbacksFollowTheActivityOfTheHierarchy) {
    SceneObject& parent = SceneObject::Create("parent", SceneObject::Initially::Inactive);
    const Handle<Recorder> recorder = parent.CreateChild("child").Add<Recorder>(trace);
    RunFrames();
    EXPECT_EQ(trace, "");

    parent.SetActive(true);
    RunFrames();
    parent.SetActive(false);
    RunFrames();
    parent.SetActive(true);
    parent.Destroy();
    EXPECT_TRUE(recorder);
    RunFrames();

    EXPECT_EQ(trace, "awake enable start update disable enable update disable destroy ");
    EXPECT_FALSE(recorder);
    EXPECT_THROW(*recorder, std::logic_error);
}

TEST_F(SceneObjectTest, AnObjectThatHidesItselfOnWakingIsNeverEnabled) {
    struct Shy : Recorder {
        using Recorder::Recorder;
        void Awake() override { SetActive(false); }
    };
    SceneObject::Create("shy").Add<Shy>(trace);
    RunFrames();
    EXPECT_EQ(trace, "");
}

TEST_F(SceneObjectTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Start() override { throw std::runtime_error("boom"); }
    };
    SceneObject& object = SceneObject::Create("object");
    object.Add<Thrower>();
    object.Add<Recorder>(trace);
    RunFrames();
    EXPECT_EQ(trace, "awake enable start update ");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Thrower: boom")));
}

// At double speed the scaled second takes 30 frames, so frame 29 is just too early. With time
// stopped, the real-time wait still ends after 60 frames.
TEST_F(SceneObjectTest, RoutinesNestAndKeepToTheirOwnClock) {
    auto& waiter = SceneObject::Create("waiter").Add<Waiter>();
    Clock::SetTimeScale(2);
    waiter.StartCoroutine(waiter.Outer());
    RunFrames(29);
    EXPECT_EQ(waiter.steps, 1);
    RunFrames();
    EXPECT_EQ(waiter.steps, 2);
    Clock::SetTimeScale(0);
    RunFrames(60);
    EXPECT_EQ(waiter.steps, 3);
}

TEST_F(SceneObjectTest, RoutinesAndSubscriptionsEndWithTheirOwner) {
    auto& waiter = SceneObject::Create("waiter").Add<Waiter>();
    waiter.StartCoroutine(waiter.Outer());
    waiter.SetActive(false);
    // Waking the object does not resume the routine, though three seconds would have covered both
    // waits.
    waiter.SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(waiter.steps, 1);

    int heard = 0;
    Signal<int> signal;
    signal.Connect(waiter, [&](int value) { heard += value; });
    signal(1);
    // The connection belongs to the waiter, so the 10 reaches nobody. The reference must not be
    // used after this.
    waiter.Owner().DestroyImmediate();
    signal(10);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Ember
