/*
 * Builds pieces of the interface under a canvas on a small screen and checks what a player would
 * see of them. The fixture sets the screen size and loads English, Build places the given nodes
 * under one canvas and hands back the registry of panels, and ExpectTextsFit walks the labels of
 * the whole scene. One test opens and closes every registered panel in every language, while the
 * others follow a caption, the reuse of toasts and the turning of pages. Toasts, closing panels
 * and pages need time, so the waits between calls are part of what is checked.
 */
#include <cstdlib>

#include "core/panels/UIControlor.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "localization/Strings.h"
#include "support/EngineTest.h"
#include "ui/common/Pager.h"
#include "ui/common/RewardIcon.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/AgeTipsPanel.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/common/publishing/AdLoadingPanel.h"
#include "ui/common/publishing/AdvertOverlay.h"
#include "ui/common/publishing/CommentPanel.h"
#include "ui/common/publishing/QuitPanel.h"
#include "ui/common/save/SaveNoticePanel.h"
#include "ui/common/save/SaveTipPanel.h"
#include "ui/common/save/UnreadableSavePanel.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

// The step keeps its own copy of the text, because it runs when the node is built, after this call
// has returned. The object must have a label for GetInChildren to find.
Node::Step Saying(std::string text) {
    return [text](SceneObject& object) { object.GetInChildren<Label>()->SetText(text); };
}

Node Prize(RewardType type, int amount, RewardIcon::State state) {
    return Make<RewardIcon>(150.f).With<RewardIcon>([=](RewardIcon& icon) {
        icon.Show({type, amount});
        icon.SetState(state);
    });
}

/// A page with every part of the theme on it.
struct Gallery : UIBase {
    Node Layout() override {
        return Page(Title("Reward_EndlessMode"), FIELD(closeBtn),
                    {
                        CurrencyChip("icons/coin").TopRight(320, -232).Then(Saying("12500")),
                        CurrencyChip("icons/diamond", true).TopRight(0, -232).Then(Saying("80")),
                        Row(8).Top(0).Children({Tab("UI_Gold").Bind(FIELD(tabs)), Tab("UI_Dimonds").Bind(FIELD(tabs)),
                                                Tab("Reward_Pieces").Bind(FIELD(tabs))}),
                        Plate()
                            .Fill(0, 96, 0, 0)
                            .Children({Column(20).Fill(44).Children(
                                {ItemCard(), Languages(), Prizes(), Gauges(), Buttons(), Tiles()})}),
                    });
    }
    static Node ItemCard() {
        return GoldCard().Height(210).FillWidth().Children({
            Slot(150, "ui/slot_teal").Left(32).Children({SlotIcon("items/flying_sword")}),
            Caption("Comment_Title", Style::heading.Left()).Top(28).FillWidth(210, 30),
            Caption("Save_LocalTip", Style::body.Left()).Fill(210, 90, 30, 24),
            Badge().Then(Saying("NEW")),
        });
    }
    // The second text mixes Chinese, Japanese and Korean with colour and size tags, so one label
    // needs glyphs of several scripts whichever language is loaded. Both texts are literals rather
    // than keys.
    static Node Languages() {
        return Inset().Height(230).FillWidth().Children({
            Text("余烬原野 EMBERFIELD", Style::banner).Top(10).Height(120).FillWidth(30, 30),
            Text("餘燼原野 残り火の原野 잿불 들판 <color=green><size=130%>+15%</size></color>", Style::label)
                .Bottom(24)
                .Height(70)
                .FillWidth(30, 30),
        });
    }
    // The four prizes show four different states, and the locked one also has an amount of zero.
    static Node Prizes() {
        using enum RewardIcon::State;
        return Row(30).Children({
            Prize(RewardType::Coin, 1500, Plain),
            Prize(RewardType::Diamond, 60, Claimable),
            Prize(RewardType::GoldBox, 1, Claimed),
            Prize(RewardType::SkillPos, 0, Locked),
            Slot(150, "ui/slot_rose").Children({SlotIcon("items/fireball"), SelectFrame().Then(Shown)}),
        });
    }
    static Node Gauges() {
        return Column(24).Children({
            Box().Size(900, 70).Children({SectionHeading("Reward_SkillSlot")}),
            Row(40).Children({Bar().Children({BarFill(Palette::sky, 0.6f), BarText().Then(Saying("LV.12"))}),
                              Amount("icons/coin").Then(Saying("236"))}),
            Row(80).Children({VolumeSlider().With<Slider>([](Slider& slider) { slider.SetValue(0.7f); }), Switch()}),
        });
    }
    // The last button is made unusable so that this look is in the gallery too.
    static Node Buttons() {
        return Grid(2, {430, 128}, {30, 16})
            .Children({
                GoldButton("UI_Confirm"),
                TextButton("Save_StartAnew", Face::teal, "icons/advert"),
                PriceButton("icons/diamond", Face::rose).Then(Saying("300")),
                PlumButton("UI_Cancel").With<Button>([](Button& button) { SetUsable(button, false); }),
            });
    }
    static Node Tiles() {
        return Row(40).Children({TileButton("icons/shop", "UI_GoldChest").Children({RedDot().Then(Shown)}),
                                 TileButton("icons/endless", "Reward_EndlessMode"), IconButton("icons/pause"),
                                 CloseButton()});
    }
    static void Shown(SceneObject& object) { object.SetActive(true); }

    // Needs the tabs to be bound already, since front() must not be called on an empty vector.
    // Only the first tab is shown as selected.
    void Awake() override {
        for (const Handle<Button>& tab : tabs) ShowSelected(tab, tab == tabs.front());
    }

    Handle<Button> closeBtn;
    // Three tabs in Layout bind to this one field, which gathers their handles.
    std::vector<Handle<Button>> tabs;
};

/// With EMBERFIELD_SHOTS set to a folder, it leaves a picture there of all that it looks at.
class ThemeTest : public EngineTest {
protected:
    // Strings are shared between tests, so loading English here also undoes the language that an
    // earlier test left behind.
    ThemeTest() {
        Screen::SetSize({540, 960});
        Strings::Load(Strings::localizationPath, "en");
    }

    // The backdrop is inserted ahead of the panels and so becomes the first child of the canvas.
    PanelRegistry& Build(std::vector<Node> panels) {
        panels.insert(panels.begin(), Backdrop("backgrounds/hall_blurred"));
        return *Box()
                    .With<Canvas>()
                    .With<NotDestroyUIControlor>()
                    .Children(std::move(panels))
                    .Build(scene)
                    .Get<PanelRegistry>();
    }

    // Labels that are not running are passed over, so a panel must be open for its texts to count.
    // A text fails if it overflows its label or shows a failed lookup; the name tells which panel
    // and language it was.
    void ExpectTextsFit(const std::string& name) {
        scene.ForEachInChildren<Label>([&](Label& label) {
            if (!label.IsRunning()) return;
            EXPECT_FALSE(label.Overflows() || Strings::ShowsLookupError(label.GetText()))
                << name << ": " << label.GetText();
        });
        if (const char* folder = std::getenv("EMBERFIELD_SHOTS"))
            Renderer::SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    // Moves the pointer sideways from the middle of the screen in equal steps, one a frame, so the
    // number of frames sets the speed. The last step covers the full distance, and the release
    // happens at that same point. The closing wait gives the page time to settle.
    static void Drag(float pixels, int frames) {
        const Vec2 start = Vec2(Screen::Size()) / 2.f;
        Input::PointerDown(start);
        for (int i = 1; i <= frames; ++i) {
            Input::PointerMove(start + Vec2(pixels * static_cast<float>(i) / static_cast<float>(frames), 0));
            RunFrames();
        }
        Input::PointerUp(start + Vec2(pixels, 0));
        RunSeconds(0.3f);
    }

    SceneObject& scene = SceneObject::Create("scene");
};

TEST_F(ThemeTest, EveryTextFitsInEveryLanguage) {
    PanelRegistry& panels =
        Build({Panel<Gallery>(), Panel<AgeTipsPanel>(), Panel<AdLoadingPanel>(), Panel<AdvertOverlay>(),
               Panel<CommentPanel>(), Panel<QuitPanel>(), Panel<SaveTipPanel>(), Panel<UnreadableSavePanel>(),
               Panel<SaveNoticePanel>(), Panel<GetRewardPanel>()});
    // The panels are built once and stay as they are, so labels that already exist have to take up
    // each newly loaded language.
    for (const std::string_view language : Strings::languages) {
        Strings::Load(Strings::localizationPath, language);
        for (const Handle<UIBase>& panel : panels.GetAllUI()) {
            // The qualified name calls the base version of Open even where a panel overrides it,
            // so all panels open by the same route.
            panel->UIBase::Open(ShowType::PopUpMask, false);
            // These three panels get their content through calls of their own, which must come
            // before the texts are measured.
            if (auto* advert = panel->Owner().Get<AdvertOverlay>()) advert->Show({});
            if (auto* notice = panel->Owner().Get<SaveNoticePanel>()) notice->Show("Save_Restored");
            if (panel->Owner().Get<GetRewardPanel>()) ShowGain(Currency::Gold, 1500);
            RunSeconds(0.6f);
            ExpectTextsFit(fmt::format("{}-{}", panel->Owner().name, language));
            panel->Close();
            RunSeconds(0.3f);
            EXPECT_FALSE(panel->Owner().ActiveSelf());
        }
    }
}

// The key stands between the at sign and the semicolon, and what follows the semicolon is not
// shown. The label is built only once, so the second expectation proves that it changes in place.
TEST_F(ThemeTest, CaptionFollowsTheLanguageAndSkipsItsRemark) {
    const Label& label = *Caption("@UI_Cancel;on the left").Build(scene).Get<Label>();
    EXPECT_EQ(label.GetText(), "Cancel");
    Strings::Load(Strings::localizationPath, "kor");
    EXPECT_EQ(label.GetText(), "취소");
    EXPECT_EQ(Fonts::CurrentRegion(), Fonts::Region::Korean);
}

// After 1.5 seconds all three toasts still exist and the first is active. At 1.7 seconds they have
// gone, so the next tip takes over the first child instead of adding a fourth.
TEST_F(ThemeTest, ToastsOverlapAndAreReusedOnceGone) {
    const SceneObject& panel = Build({Panel<GetRewardPanel>()}).GetUI<GetRewardPanel>()->Owner();
    for (int amount : {1, 2, 3}) ShowGain(Currency::Gold, amount);
    RunSeconds(1.5f);
    ASSERT_EQ(panel.ChildCount(), 3);
    EXPECT_TRUE(panel.Child(0).ActiveSelf());
    EXPECT_EQ(panel.Child(2).GetInChildren<Label>()->GetText(), "You got 3 gold");

    RunSeconds(0.2f);
    ShowTip("Again");
    EXPECT_EQ(panel.ChildCount(), 3);
    EXPECT_EQ(panel.Child(0).GetInChildren<Label>()->GetText(), "Again");
    EXPECT_FALSE(panel.Child(1).ActiveSelf());
}

// The first and second drags both cover 60 pixels, at 15 a frame and then 2 a frame. Only the fast
// one turns the page; the slow one falls back to page 1. The slow drag of 220 pixels goes far
// enough for page 2 to be the nearest.
TEST_F(ThemeTest, PagerTurnsOnAFlickAndSnapsToTheNearestAfterASlowDrag) {
    Pager& pager = *Build({Make<Pager>(Card().Size(600, 800), 640.f).Size(1000, 900)}).Owner().GetInChildren<Pager>();
    std::vector<Handle<Image>> cards;
    pager.SetPages(cards, 4);
    Drag(-60, 4);
    EXPECT_EQ(pager.Index(), 1);
    ExpectTextsFit("Pager");
    Drag(-60, 30);
    EXPECT_EQ(pager.Index(), 1);
    Drag(-220, 30);
    EXPECT_EQ(pager.Index(), 2);
    EXPECT_NEAR(cards[2]->Owner().Get<RectTransform>()->CanvasBounds().Centre().x, 540, 1);
    // With two pages left, index 2 no longer exists and the pager falls back to the last page, 1.
    pager.SetPages(cards, 2);
    EXPECT_EQ(pager.Index(), 1);
}

}  // namespace
}  // namespace Ember::Game::UINS
