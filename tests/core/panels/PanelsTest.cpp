/*
 * Runs the panel controller, its button helpers and the item pool on a small scene with two
 * panels, one without clips and one that fades in and out. The fixture builds the scene first and
 * then looks the panels up through the controller. Tests open and close panels and step frames
 * where a clip has to advance; checks made without a step cover what must hold at once.
 */
#include "core/panels/ButtonDown.h"
#include "core/panels/ItemPool.h"
#include "core/panels/ScreenFitting.h"
#include "core/panels/UIControlor.h"
#include "core/panels/UIExtention.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace Ember::Game::UINS {
namespace {

struct StillPanel : UIBase {
    Node Layout() override { return Clickable(Solid(Colors::white)).Bind(FIELD(button)); }
    // Counts calls that arrive through the virtual Close, which shows whether the controller went
    // through the override or around it.
    void Close() override {
        ++closes;
        UIBase::Close();
    }

    Handle<Button> button;
    int closes = 0;
};

struct FadingPanel : StillPanel {
    Node Layout() override {
        return StillPanel::Layout()
            .Then(Clip("OpenFade", Tween::Fade("", {0, 1}, 0.2f)))
            .Then(Clip("CloseFade", Tween::Fade("", 0, 0.2f).Then([this] { CloseEvent(); })))
            .Bind(FIELD(OpenAnim));
    }
};

class PanelsTest : public EngineTest {
protected:
    // Members are initialised in this order: the scene must be built before Instance is read, and
    // the panels are fetched from it last. FadingPanel becomes child 0 and StillPanel child 1.
    SceneObject& root = Box()
                            .With<Canvas>()
                            .With<UIControlor>()
                            .Children({Panel<FadingPanel>(), Panel<StillPanel>()})
                            .Build(SceneObject::Create("scene"));
    UIControlor& panels = *UIControlor::Instance;
    StillPanel& still = *panels.GetUI<StillPanel>();
    FadingPanel& fading = *panels.GetUI<FadingPanel>();
};

TEST_F(PanelsTest, PanelsAreFoundByTheirExactClass) {
    // Derives from StillPanel but is not in the scene, so a lookup that accepted base classes
    // would wrongly find something.
    struct Missing : StillPanel {};
    EXPECT_NE(&still, &fading);
    EXPECT_EQ(panels.OpenUI<Missing>(), nullptr);
    EXPECT_EQ(panels.GetUIIsShow<Missing>(), PanelStatus::Hide);
    panels.OpenUI<StillPanel>();
    EXPECT_EQ(panels.GetUIIsShow<StillPanel>(), PanelStatus::Show);
}

TEST_F(PanelsTest, PanelWithoutClipsClosesAtOnce) {
    still.Open(ShowType::PopUpMask, false);
    still.Close();
    EXPECT_FALSE(still.Owner().ActiveSelf());
}

TEST_F(PanelsTest, ClosingClipIgnoresTouchesThenHidesThePanelEvenWhileTimeStands) {
    Clock::SetTimeScale(0);
    fading.Open(ShowType::Fade, true);
    // Opening moved the panel from child 0 to the last place, 1.
    EXPECT_EQ(fading.Owner().SiblingIndex(), 1);
    fading.Close();
    EXPECT_FALSE(fading.IsShown());
    EXPECT_TRUE(fading.Owner().ActiveSelf());
    EXPECT_FALSE(fading.button->IsUsable());
    // 0.3 s outlasts the 0.2 s clip, which must advance although the time scale is 0.
    RunSeconds(0.3f);
    EXPECT_FALSE(fading.Owner().ActiveSelf());
}

TEST_F(PanelsTest, ReopeningDuringTheClosingClipKeepsThePanelWhole) {
    fading.Open(ShowType::Fade, false);
    RunSeconds(0.3f);
    fading.Close();
    // Halfway through the 0.2 s closing clip. Reopening must drop the rest of it, or the panel
    // would stay half faded and then be hidden.
    RunSeconds(0.1f);
    fading.Open(ShowType::None, false);
    RunSeconds(0.3f);
    EXPECT_TRUE(fading.button->IsUsable());
    EXPECT_EQ(fading.Owner().Get<CanvasGroup>()->alpha, 1);
}

TEST_F(PanelsTest, ClosingAllButOnePassesByTheOverrides) {
    still.Open(ShowType::None, false);
    fading.Open(ShowType::Fade, false);
    EXPECT_EQ(panels.CloseAllUIExcept<StillPanel>(false), &still);
    // Hidden with no frame run, so the closing clip was skipped along with the override.
    EXPECT_FALSE(fading.Owner().ActiveSelf());
    panels.CloseAllUI();
    EXPECT_EQ(fading.closes, 0);
    EXPECT_EQ(still.closes, 1);
}

TEST_F(PanelsTest, PressedLightGoesOutEvenIfTheButtonWasDisabledMeanwhile) {
    still.Open(ShowType::None, false);
    UIExtention::AddListenler(still.button, {});
    auto& light = *still.Owner().Get<ButtonDown>();
    light.OnPointerDown({});
    EXPECT_EQ(still.button->targetImage->material, panels.ButtonLightMat);
    // Releasing must restore the material whatever the button's state, or a button disabled while
    // held would stay lit.
    still.button->interactable = false;
    light.OnPointerUp({});
    EXPECT_EQ(still.button->targetImage->material, nullptr);
}

TEST_F(PanelsTest, UnknownButtonSoundStopsTheAction) {
    UIExtention::AddListenler(
        still.button, [] { FAIL(); }, ButtonSound{6});
    // The throw comes at the click, not when the listener is added, and before the action, whose
    // FAIL is not reached.
    EXPECT_THROW(still.button->onClick(), std::out_of_range);
}

TEST_F(PanelsTest, PoolReusesHidesAndAddsChildren) {
    SceneObject& row = Box().Build(root);
    std::vector<Handle<Image>> views;
    const Node pattern = Solid(Colors::white);
    const Handle<Image> first = UIHelper::SetPool(views, 5, row, pattern).front();
    EXPECT_EQ(UIHelper::SetPool(views, 3, row, pattern).size(), 3u);
    EXPECT_FALSE(row.Child(3).ActiveSelf());
    // Three views are in use and two children hidden, so adding four reuses those two and creates
    // two more: seven in all.
    EXPECT_EQ(UIHelper::AddItems(views, 4, row, pattern).size(), 7u);
    EXPECT_EQ(row.ChildCount(), 7);
    EXPECT_TRUE(row.Child(4).ActiveSelf());
    EXPECT_EQ(views.front(), first);
}

TEST_F(PanelsTest, RectHeightFollowsTheScreensShape) {
    const Int2 before = Screen::Size();
    for (const auto& [screen, height] : {std::pair{Int2(1080, 2400), 1240.f}, {Int2(1000, 1500), 710.f}}) {
        Screen::SetSize(screen);
        SceneObject& widget = Box().Height(1000).With<RectHeight>().Build(root);
        RunFrames(2);
        EXPECT_FLOAT_EQ(widget.Get<RectTransform>()->Size().y, height);
    }
    // The screen size outlives this test. The checks above use EXPECT, which carries on after a
    // failure, so this line is still reached.
    Screen::SetSize(before);
}

TEST(KeepDecimelTest, CutsToTwoDecimalsAndRoundsAwayFromZeroNearAWholeNumber) {
    // Covers results that could go wrong in print: 3.95 becomes 4 while 3.9 stays, -0.001 loses
    // its sign, and 1e10 is beyond a 32-bit int.
    const std::pair<float, const char*> cases[] = {
        {3.14159f, "3.14"}, {3.05f, "3.05"}, {3.95f, "4"},          {3.9f, "3.9"},
        {7, "7"},           {2.004f, "2"},   {-3.95f, "-4"},        {-0.95f, "-1"},
        {-0.001f, "0"},     {1e-9f, "0"},    {1e10f, "10000000000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(UIExtention::KeepDecimel(value), text);
}

}  // namespace
}  // namespace Ember::Game::UINS
