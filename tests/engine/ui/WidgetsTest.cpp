/*
 * Builds widgets on a canvas, feeds them pointer, wheel and key input, and checks their bounds,
 * clicks and painted quads. Input goes in through the static Input calls and takes effect by the
 * time the frames run after it have passed, which is why the helpers for taps and drags run frames
 * themselves. Buttons made by Recorder write their names to the fixture's list, showing who
 * received a touch. Painted collects the quads of the canvases, and AreaOf reduces them to a
 * number that is easy to predict.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares the lower left and upper right corners, each within 0.01 units, and prints the actual
// bounds on failure.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << arg.min.x << ' ' << arg.min.y << ' ' << arg.max.x << ' ' << arg.max.y;
    return glm::distance(arg.min, Vec2(left, bottom)) < 0.01f && glm::distance(arg.max, Vec2(right, top)) < 0.01f;
}

/// One pixel is one canvas unit.
class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() { Screen::SetSize({1080, 1920}); }
    ~WidgetsTest() override { Screen::SetSize(screenBefore); }

    template <class T = RectTransform>
    T& Show(const Node& node) {
        return *node.Build(canvas.Owner()).Get<T>();
    }

    /// A button that notes its name in `clicks`.
    Node Recorder(const std::string& name) {
        // The name is read at the click and not now, so a list cell that has been renamed since
        // reports its current name. The connection belongs to the button and ends with it.
        return Clickable(Box()).Named(name).With<Button>([this](Button& button) {
            button.onClick.Connect(button, [this, &button] { clicks.push_back(button.Owner().name); });
        });
    }

    // The name has to exist below the canvas, since the result of Find is dereferenced unchecked.
    Rect BoundsOf(std::string_view name) { return canvas.Owner().Find(name)->Get<RectTransform>()->CanvasBounds(); }

    // Forgets earlier clicks first, so the result holds this tap's alone.
    std::vector<std::string> Tap(Vec2 pixel) {
        clicks.clear();
        Input::PointerDown(pixel);
        Input::PointerUp(pixel);
        RunFrames();
        return clicks;
    }

    /// Leaves the pointer down.
    static void Drag(Vec2 from, Vec2 by) {
        constexpr int steps = 10;
        Input::PointerDown(from);
        // Moves in ten steps with a frame after each, so that widgets see a movement over time and
        // not a jump.
        for (int step = 1; step <= steps; ++step) {
            Input::PointerMove(from + by * static_cast<float>(step) / float{steps});
            RunFrames();
        }
    }

    static QuadList Painted() {
        QuadList quads;
        Canvas::PaintAll(quads);
        return quads;
    }

    // Half the cross product of the diagonals, positive for counterclockwise corners. For 200 by
    // 100 the diagonals are (200, 100) and (-200, 100), which gives (20000 + 20000) / 2 = 20000.
    // Overlapping quads count twice.
    static float AreaOf(const QuadList& quads) {
        float area = 0;
        for (const auto& quad : quads.Quads()) {
            const Vec2 a = quad[2].position - quad[0].position;
            const Vec2 b = quad[3].position - quad[1].position;
            area += (a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    Int2 screenBefore = Screen::Size();
    Canvas& canvas = Canvas::Create("Canvas");
    std::vector<std::string> clicks;
};

// The parent is inset by 40, so the corner's right edge is 1080 - 40 - 10 = 1030 and its top 1920
// - 40 - 20 = 1860. The canvas keeps at least 1080 by 1920 units: a screen of 540 by 1200 makes it
// 2400 high, one of 720 by 960 makes it 1440 wide.
TEST_F(WidgetsTest, RectanglesFollowTheScreenAndTheirParents) {
    Show(Box().Fill(40).Children({Box().Named("corner").TopRight(10, 20).Size(100, 50)}));
    EXPECT_THAT(BoundsOf("corner"), Spans(930, 1810, 1030, 1860));

    Screen::SetSize({540, 1200});
    EXPECT_THAT(BoundsOf("corner"), Spans(930, 2290, 1030, 2340));
    Screen::SetSize({720, 960});
    EXPECT_THAT(BoundsOf("corner"), Spans(1290, 1810, 1390, 1860));

    SceneObject& corner = *canvas.Owner().Find("corner");
    corner.Parent()->localScale = {2, 2, 0};
    // The position is that of the pivot, here the upper right corner; the parent's scale doubles
    // the size to 200 by 100.
    corner.Get<RectTransform>()->SetCanvasPosition({500, 500});
    EXPECT_THAT(BoundsOf("corner"), Spans(300, 400, 500, 500));
}

TEST_F(WidgetsTest, TouchesRespectMasksOverlaysAndSorting) {
    Show(Masked(Box().BottomLeft(0, 0).Size(200, 200)).Children({Recorder("low").BottomLeft(100, 100).Size(300, 300)}));
    EXPECT_THAT(Tap({150, 150}), ElementsAre("low"));
    EXPECT_THAT(Tap({250, 150}), IsEmpty()) << "the mask hides that part";

    auto& veil = Show<CanvasGroup>(Faded(Recorder("veil").Fill()));
    EXPECT_THAT(Tap({150, 150}), ElementsAre("veil"));
    // A group that is not interactable still swallows the touch; it takes blocksRaycasts = false
    // to let the touch through to what lies beneath.
    veil.interactable = false;
    EXPECT_THAT(Tap({150, 150}), IsEmpty());
    veil.blocksRaycasts = false;
    EXPECT_THAT(Tap({150, 150}), ElementsAre("low"));

    veil.blocksRaycasts = true;
    canvas.Owner().Find("low")->Add<SortOverride>().order = 100;
    EXPECT_THAT(Tap({150, 150}), ElementsAre("low"));

    SceneObject& persistent = Canvas::Create("Persistent", -5).Owner();
    persistent.DontDestroyOnLoad();
    Recorder("cover").Fill().Build(persistent);
    // The second canvas takes the tap even from "low" with its order of 100.
    EXPECT_THAT(Tap({150, 150}), ElementsAre("cover"));
}

TEST_F(WidgetsTest, AButtonGivesWayAndClicksOnlyWhenReleasedOnIt) {
    auto& button = Show<Button>(Recorder("ok").BottomLeft(0, 0).Size(200, 100).Children({Solid({}).Fill()}));
    // The press animation has to run although game time stands still, as in a paused game.
    Clock::SetTimeScale(0);
    Input::PointerDown({1, 1});
    RunSeconds(0.2f);
    EXPECT_LT(AreaOf(Painted()), 200 * 100 * 0.9f);
    Input::PointerUp({1, 1});
    RunSeconds(1);
    EXPECT_THAT(clicks, ElementsAre("ok")) << "its rim counts though it has shrunk";
    EXPECT_FLOAT_EQ(AreaOf(Painted()), 200 * 100);

    // Neither a release outside the button nor one after ReleaseAll may add a click, so the list
    // still holds the single "ok" from above.
    Input::PointerDown({50, 50});
    Input::PointerUp({500, 50});
    Input::PointerDown({50, 50});
    Input::ReleaseAll();
    Input::PointerUp({50, 50});
    RunFrames();
    EXPECT_THAT(clicks, ElementsAre("ok"));

    // The handler destroys the button during its own click, so the signal must survive losing its
    // owner while it is calling. Connecting to the canvas keeps this handler independent of the
    // button.
    button.onClick.Connect(canvas, [&] { button.Owner().DestroyImmediate(); });
    EXPECT_THAT(Tap({50, 50}), ElementsAre("ok"));
    EXPECT_THAT(Tap({50, 50}), IsEmpty());
}

// Areas follow from the box of 200 by 200. Keeping the aspect of 50 by 100 leaves 100 by 200 =
// 20000; a radial 0.625 is five eighths of 40000 = 25000; a tenth of the sliced image is 20 wide,
// less than its border of 30, and covers 4000. An amount that is not a number draws nothing.
TEST_F(WidgetsTest, ImagesCoverWhatTheirFillAndMaskLeave) {
    const Sprite plain{.uv = {{0, 0}, {1, 1}}, .size = {50, 100}};
    const Sprite sliced{.uv = {{0, 0}, {1, 1}}, .size = {90, 90}, .border = Vec4(30)};
    auto& image = Show<Image>(Box().Size(200, 200).With<Image>());
    const struct {
        const Sprite& sprite;
        Image::Fill fill;
        float amount;
        bool preserveAspect;
        float area;
    } cases[] = {
        {plain, Image::Fill::Horizontal, 1, true, 20000},   {plain, Image::Fill::Vertical, 0.25f, false, 10000},
        {plain, Image::Fill::Radial, 0.625f, false, 25000}, {sliced, Image::Fill::Horizontal, 0.1f, false, 4000},
        {plain, Image::Fill::Horizontal, NAN, false, 0},
    };
    for (const auto& one : cases) {
        image.sprite = &one.sprite;
        image.fill = one.fill;
        image.fillAmount = one.amount;
        image.preserveAspect = one.preserveAspect;
        EXPECT_NEAR(AreaOf(Painted()), one.area, 1) << "case " << &one - cases;
    }

    image.sprite = &plain;
    // The last case left NAN here, which would leave nothing to clip.
    image.fillAmount = 1;
    image.Owner().SetParent(&Show(Masked(Box().Size(100, 100))).Owner());
    const QuadList clipped = Painted();
    // The mask shows the middle half of the image, so texture coordinates must be cut along with
    // the positions, to 0.25 and 0.75.
    for (const auto& vertex : clipped.Quads()[0]) EXPECT_NEAR(std::abs(vertex.uv.x - 0.5f), 0.25f, 1e-5f);
    image.Owner().localRotation = RotationZ(0.5f);
    // However it is turned, the image still covers the whole mask: its half side of 100 exceeds
    // the mask's half diagonal of about 71.
    EXPECT_NEAR(AreaOf(Painted()), 100 * 100, 1);
}

// Twelve pictures and twelve texts can be drawn as two batches because no picture overlaps the
// text of another card. The black sheet covers the texts, so it cannot join the pictures beneath
// them and needs a third batch at the end.
TEST_F(WidgetsTest, APageOfCaptionedPicturesIsTwoBatchesUntilSomethingCoversAText) {
    const Node card = Solid({}).Children({Text("Hi").Fill()});
    Show(Grid(4, {200, 200}, {10, 10}).Children(std::vector(12, card)));
    RunFrames();
    EXPECT_EQ(Painted().Batches().size(), 2u);

    Show(Solid(Colors::black).Fill());
    const QuadList covered = Painted();
    EXPECT_EQ(covered.Batches().size(), 3u);
    EXPECT_EQ(covered.Quads().back()[0].color, Colors::black);
}

// The row is 100 + 20 + 60 = 180 wide; with 5 on either side the column gets 190. Its height is 80
// + 10 + 110 + 2 * 20 = 240, hence 1920 - 240 = 1680. The hidden box costs no gap and the
// unmanaged one no room. Narrower children are centred: the grid of 110 begins at 5 + 35 = 40.
TEST_F(WidgetsTest, NestedGroupsHugTheirShownChildrenWithinOneFrame) {
    Show(Padded(Column(10), 5, 20)
             .Named("column")
             .TopLeft(0, 0)
             .Children({
                 Row(20).Children({Box().Named("a").Size(100, 40), Box().Hidden(), Box().Named("b").Size(60, 80)}),
                 Unmanaged(Box().Size(999, 999)),
                 Grid(2, {50, 50}, {10, 10}).Children({Box(), Box(), Box().Named("third")}),
             }));
    RunFrames();
    EXPECT_THAT(BoundsOf("column"), Spans(0, 1680, 190, 1920));
    EXPECT_THAT(BoundsOf("a"), Spans(5, 1840, 105, 1880));
    EXPECT_THAT(BoundsOf("b"), Spans(125, 1820, 185, 1900));
    EXPECT_THAT(BoundsOf("third"), Spans(40, 1700, 90, 1750));
}

TEST_F(WidgetsTest, ADragScrollsInPlaceOfATapThenCoastsAndSpringsBack) {
    auto& view = Show<ScrollView>(Scroller(Recorder("page").Height(3000)).Size(600, 1000));
    Drag({540, 800}, {0, 300});
    EXPECT_FLOAT_EQ(view.Offset(), 300);
    Input::PointerUp({540, 1100});
    RunSeconds(3);
    EXPECT_THAT(clicks, IsEmpty());
    // Beyond the 300 that were dragged, the view has coasted on its own.
    EXPECT_GT(view.Offset(), 600);

    view.SetPosition(0);
    Drag({540, 1100}, {0, -400});
    // Past its start the view follows with resistance, so 400 pixels of drag move it less than
    // 250.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    Input::PointerUp({540, 700});
    RunSeconds(2);
    EXPECT_EQ(view.Offset(), 0);
    EXPECT_FALSE(view.IsMoving());

    Input::Wheel({540, 960}, -100);
    EXPECT_THAT(Tap({540, 960}), ElementsAre("page"));
    EXPECT_EQ(view.Position(), 1);
}

// The larger component of a drag decides which view gets it, and the other does not move at all.
// The handles are filled when the nodes are built, so they can be used only after Show.
TEST_F(WidgetsTest, NestedScrollViewsShareDragsByDirectionAndTheBarMovesItsOwn) {
    Handle<ScrollView> strip;
    Handle<Scrollbar> bar;
    const Node inner = Scroller(Box().Width(2000), Horizontal).Fill().Bind(FIELD(strip));
    auto& page = Show<ScrollView>(
        Scroller(Box().Height(4000).Children({inner})).Fill().Children({ScrollTrack(Solid({})).Bind(FIELD(bar))}));
    Drag({540, 960}, {-200, 30});
    EXPECT_EQ(Vec2(strip->Offset(), page.Offset()), Vec2(200, 0));
    Drag({540, 960}, {-30, 200});
    EXPECT_EQ(Vec2(strip->Offset(), page.Offset()), Vec2(200, 200));

    Tap({1075, 5});
    EXPECT_EQ(page.Position(), 1);
    // The bar counts the other way round: its value 1 is the top, where the page's position is 0.
    bar->SetValue(1);
    EXPECT_EQ(page.Offset(), 0);
}

TEST_F(WidgetsTest, AListRecyclesAHandfulOfCells) {
    auto& list = Show<ListView>(List(Recorder("Cell").Fill(), 100).BottomLeft(0, 0).Size(400, 450).Hidden());
    std::set<SceneObject*> made;
    std::vector<int> filled;
    // Has to be set before Reload, since the list calls it to fill cells.
    list.fill = [&](SceneObject& cell, int index) {
        made.insert(&cell);
        filled.push_back(index);
    };
    list.Reload(10'000);
    list.SetActive(true);
    // Cells are 100 high, so 450 shows four and a half and needs five.
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4));

    // An anchor of 0.5 centres the cell. Cell 5000 then covers 175 to 275, and the 175 left on
    // either side take two more cells each, hence 4998 to 5002 below.
    for (int index = 0; index <= 5000; index += 125) list.JumpTo(index, 0.5f);
    EXPECT_THAT(Tap({200, 225}), ElementsAre("Cell5000"));
    EXPECT_EQ(list.Owner().Find("Cell0"), nullptr);
    EXPECT_LE(made.size(), 6u);

    const SceneObject* middle = list.CellAt(5000);
    filled.clear();
    list.ReloadInPlace(10'000);
    EXPECT_THAT(filled, ElementsAre(4998, 4999, 5000, 5001, 5002));
    EXPECT_EQ(list.CellAt(5000), middle);

    // Shrinking far below the current place brings the list back to its top, where the single cell
    // covers 350 to 450.
    list.ReloadInPlace(1);
    EXPECT_THAT(Tap({200, 400}), ElementsAre("Cell0"));
    EXPECT_THAT(Tap({200, 300}), IsEmpty());
}

TEST_F(WidgetsTest, ASliderKeepsItsPointerInsideAScrollView) {
    Handle<Slider> slider;
    const Node bar = SliderBar(Box().Size(400, 60), Solid({}).Fill(), Box()).BottomLeft(0, 1000).Bind(FIELD(slider));
    auto& view = Show<ScrollView>(Scroller(Box().Height(2000).Children({bar})).Fill());
    float heard = 0;
    slider->onValueChanged.Connect(view, [&](float value) { heard = value; });
    // The slider spans 400 units from the left edge, so ending at 300 gives 0.75. The drag goes
    // further up than sideways, which would scroll the view if the slider let go of the pointer.
    Drag({100, 950}, {200, 300});
    EXPECT_FLOAT_EQ(heard, 0.75f);
    EXPECT_FLOAT_EQ(slider->knob->CanvasBounds().Centre().x, 300);
    EXPECT_EQ(view.Offset(), 0);
}

// The limit of 3 cuts the typed text to "a余烬", and backspace removes one character, not one byte.
// The tap beside the field takes the focus away, so "late" is ignored.
TEST_F(WidgetsTest, AnInputFieldEditsWholeCharactersWhileItHasTheFocus) {
    auto& field = Show<InputField>(TextField(Box(), Text("")));
    field.maxLength = 3;
    Tap({540, 960});
    Input::TypeText("a余烬原");
    RunFrames();
    Input::KeyDown(Key::Backspace);
    Tap({10, 10});
    Input::TypeText("late");
    RunFrames();
    EXPECT_EQ(field.Text(), "a余");
    EXPECT_EQ(field.label->GetText(), "a余");
}

TEST_F(WidgetsTest, FingerAndKeysBothDriveTheJoystick) {
    auto& stick = Show<Joystick>(Stick(Box().Bottom(200), Box()));
    int moves = 0;
    stick.onMove.Connect(stick, [&] { ++moves; });
    Input::KeyDown(Key::W);
    Input::KeyDown(Key::Left);
    RunFrames();
    // Two directions at once are scaled to length 1, so a diagonal is no faster.
    EXPECT_EQ(Input::Move(), glm::normalize(Vec2(-1, 1)));
    EXPECT_EQ(moves, 1);
    Input::ReleaseAll();

    // The stick's base moves to where the finger lands, and half the radius gives a strength of
    // 0.5. The finger stays down until the stick is hidden, which must reset the movement.
    Drag({300, 700}, {stick.radius / 2, 0});
    Input::PointerDown({900, 900}, 2);
    Input::PointerUp({900, 1200}, 2);
    RunFrames();
    EXPECT_EQ(Input::Move(), Vec2(0.5f, 0)) << "a second finger does not take it over";
    EXPECT_EQ(stick.base->CanvasBounds().Centre(), Vec2(300, 700));

    stick.SetActive(false);
    EXPECT_EQ(Input::Move(), Vec2(0));
}

}  // namespace
}  // namespace Ember
