/*
 * Plays tweens and animator clips on a root with one child and checks where the child is and which
 * callbacks ran. Slides move at an even pace, so a value in the middle follows from the elapsed
 * time. Callbacks append letters to one string, whose order and length show what ran, how often
 * and in what sequence.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Clock.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

class AnimationTest : public EngineTest {
protected:
    SceneObject& root = SceneObject::Create("root");
    SceneObject& box = root.CreateChild("box");
    // Refers into box, so it shows the current position without a new lookup; box must be declared
    // first.
    float& x = box.localPosition.x;
    std::string calls;

    std::function<void()> Note(char letter) {
        return [this, letter] { calls += letter; };
    }
    // One key moves from the present value to that key, two keys from the first to the second.
    static Tween Slide(TweenKeys keys, float seconds = 1) {
        return Tween::MoveX("box", std::move(keys), seconds).Eased(Ease::Linear);
    }
};

TEST_F(AnimationTest, SequenceRunsItsPartsInOrderEachFromWhereTheLastEnded) {
    const TweenHandle handle =
        Slide(10).With(Tween::Scale(box, 2, 0.5f)).Then(Note('a')).Wait(1).Then(Slide(30)).Then(Note('b')).Play(root);
    RunSeconds(0.5f);
    // 10 units a second for half a second. The tolerance of 0.2 allows 0.02 s of frame error, as
    // does 0.4 at the later 20 units a second.
    EXPECT_NEAR(x, 5, 0.2f);
    RunSeconds(2);
    // At 2.5 s the first slide (1 s) and the wait (1 s) are over, and the second slide is halfway
    // from 10 to 30.
    EXPECT_NEAR(x, 20, 0.4f);
    EXPECT_EQ(box.localScale.y, 2);
    EXPECT_EQ(calls, "a");
    RunSeconds(1);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(AnimationTest, DelayedPartShowsItsFirstValueAtOnce) {
    Slide({7, 9}).After(1).Play(root);
    EXPECT_EQ(x, 7);
}

TEST_F(AnimationTest, LoopsRestartOrTurnBack) {
    Slide({0, 10}).Then(Note('a')).Loop(3).Play(root);
    // A quarter into the second pass, which restarted at 0. The yoyo below is at 7.5 after the
    // same time, as it is on its way back from 10.
    RunSeconds(1.25f);
    EXPECT_NEAR(x, 2.5f, 0.2f);
    RunSeconds(3);
    EXPECT_EQ(calls, "aaa");

    Slide({0, 10}).Loop(2, Tween::Repeat::Yoyo).Play(root);
    RunSeconds(1.25f);
    EXPECT_NEAR(x, 7.5f, 0.2f);
    RunSeconds(1);
    EXPECT_EQ(x, 0);
}

TEST_F(AnimationTest, KillStopsAndCompleteFinishes) {
    Slide(10).Then(Note('a')).Tagged("one").Play(root);
    Tween::MoveY(box, 10, 1).Then(Note('b')).Tagged("two").Play(root);
    const TweenHandle endless = Tween::Rotate(box, {0, 90}, 1).Loop().Play(box);
    Tweens::Kill("one");
    Tweens::Complete("two");
    // A loop without end has no last value to jump to, so completing it just stops it.
    Tweens::Complete(box);
    EXPECT_FALSE(endless.IsPlaying());
    RunSeconds(2);
    EXPECT_EQ(box.localPosition, Vec3(0, 10, 0));
    EXPECT_EQ(calls, "b");
}

TEST_F(AnimationTest, EndsWithItsOwnerAndOutlivesItsTarget) {
    SceneObject& owner = SceneObject::Create("owner");
    Tween::Delay(0.1f).Then([&] { owner.DestroyImmediate(); }).Then(Note('a')).Play(owner);
    Slide(10).Then(Note('b')).Play(root);
    // The tween belongs to root and runs on to its callback without a target. x refers into box
    // and is not read after this.
    box.Destroy();
    RunSeconds(2);
    EXPECT_EQ(calls, "b");
}

TEST_F(AnimationTest, CallThatThrowsEndsOnlyItsOwnTween) {
    Tween().Then([] { throw std::runtime_error("broken"); }).Then(Note('a')).Play(root);
    Tween().Then(Note('b')).Play(root);
    RunFrames(2);
    EXPECT_EQ(calls, "b");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(AnimationTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Clock::SetTimeScale(0);
    Slide(10).Play(root);
    Tween::MoveY(box, 10, 1).Unscaled().Play(root);
    RunSeconds(2);
    EXPECT_EQ(box.localPosition, Vec3(0, 10, 0));
}

TEST_F(AnimationTest, SettlingWaitsForRelativesButNotForLoopsOrStrangers) {
    SceneObject& sibling = root.CreateChild("sibling");
    SceneObject& inner = box.CreateChild("inner");
    Tween::Rotate(sibling, {0, 360}, 1).Loop().Play(root);
    Slide(10).Play(root);
    EXPECT_FALSE(Tweens::HaveSettled(root));
    // inner does not move itself, but its parent box does, so it has not settled either.
    EXPECT_FALSE(Tweens::HaveSettled(inner));
    EXPECT_TRUE(Tweens::HaveSettled(sibling));
    RunSeconds(1.1f);
    EXPECT_TRUE(Tweens::HaveSettled(root));
}

TEST_F(AnimationTest, LayersPlayApartAndAReplacedClipRaisesNoEvent) {
    auto& animator = root.Add<Animator>();
    animator.AddState("Right", Slide(10).Then(Note('r')));
    animator.AddState("Left", Slide(-10).Then(Note('l')));
    animator.AddState("Grow", Tween::Scale("box", 2, 1).Then(Note('g')));
    animator.Play("Right");
    animator.Play("Grow", 1);
    RunSeconds(0.5f);
    // Replaces Right halfway, so its r is not added. Grow, on layer 1, ends at 1 s and Left at 1.5
    // s, giving gl.
    animator.Play("Left");
    RunSeconds(2);
    EXPECT_EQ(calls, "gl");

    animator.Play("None");
    // Leaving the clip on layer 0 puts back what it moved, while the scale set by layer 1 stays.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(box.localScale.x, 2);
}

TEST_F(AnimationTest, AClipPlayedAgainStartsAfreshEvenFromItsOwnEvent) {
    auto& animator = root.Add<Animator>();
    animator.AddState("Right", Slide(10).Then([&] {
        calls += 'r';
        // True just once, at the second r, so the clip restarts itself a single time from its own
        // event and the total is three.
        if (calls.size() == 2) animator.Play("Right");
    }));
    for (const float from : {0.f, 30.f}) {
        x = from;
        animator.Play("Right");
        RunSeconds(0.5f);
        // Halfway from 30 to 10 is 20: the second play starts from the present x, not from where
        // the first began.
        EXPECT_NEAR(x, (from + 10) / 2, 0.01f);
        RunSeconds(2);
    }
    EXPECT_EQ(calls, "rrr");
}

TEST_F(AnimationTest, ClipEventMayHideItsObjectWhichPutsEverythingBack) {
    auto& animator = root.Add<Animator>();
    animator.AddState("Close", Slide(10).Then([this] { root.SetActive(false); }).Then(Note('a')));
    animator.Play("Close");
    RunSeconds(2);
    EXPECT_FALSE(root.ActiveSelf());
    // Hiding the object inside the event restores x from 10 to 0 and drops the callbacks that
    // would follow.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(calls, "");
}

TEST_F(AnimationTest, ParametersPickTheFirstRuleThatHolds) {
    auto& animator = root.Add<Animator>();
    for (const char* state : {"Dead", "Run", "Idle"}) animator.AddState(state, Slide(1));
    animator.AddRule("Dead", [](const Animator& one) { return one.GetBool("Dead"); });
    animator.AddRule("Run", [](const Animator& one) { return one.GetFloat("Speed") > 0; });
    // Holds in any case, so it must be added last; a rule after it would not be reached.
    animator.AddRule("Idle", [](const Animator&) { return true; });
    EXPECT_EQ(animator.State(), "Idle");
    animator.SetFloat("Speed", 2);
    EXPECT_EQ(animator.State(), "Run");
    // Speed is still 2, so both rules hold and the earlier one wins.
    animator.SetBool("Dead", true);
    EXPECT_EQ(animator.State(), "Dead");
}

}  // namespace
}  // namespace Ember
