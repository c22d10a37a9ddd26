/*
 * Plays short scripts against a real widget tree and checks what the script runner complains of.
 * Stall is the panel under test; the fixture builds it under a canvas, and the names of its bound
 * fields are what scripts use to reach its widgets. Play returns the complaints, while printed
 * text gathers in output. The panel keeps its state between calls of Play in one test, so the
 * order of scripts matters.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "core/panels/UIBase.h"
#include "core/save/SaveManager.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

namespace Ember::Playtest {
namespace {

using testing::HasSubstr;

// Stall uses this both for its two fixed offers and as the row of its list, where scripts call the
// rows Offer0, Offer1 and so on.
class Offer : public View {
public:
    Node Layout() override { return Box().Size(300, 150).Children({Clickable(Box()).Bind(FIELD(buyBtn))}); }

    Handle<Button> buyBtn;
};

class Stall : public Game::UINS::UIBase {
public:
    Node Layout() override {
        // Both fixed offers bind the same vector and become offers[0] and offers[1]. The second
        // text is too long for its 20 by 10 box, which the widget report must notice. The curtain
        // stands last and blocks touches, so once shown it covers what comes before it.
        return Box().Fill().Children({
            Text("Nothing yet").Top(0).Bind(FIELD(receipt)),
            Text("Far too long for this").Top(200).Size(20, 10),
            Make<Offer>().Left(0).Bind(FIELD(offers)),
            Make<Offer>().Right(0).Bind(FIELD(offers)),
            Box().Children({Box().Children({Clickable(Box()).Bind(FIELD(buyBtn))})}),
            List(Make<Offer>(), 200).Bottom(0).Size(400, 400).Bind(FIELD(list)),
            Solid(Colors::black).Blocking().Fill().Hidden().Bind(FIELD(curtain)),
        });
    }

    Handle<Label> receipt;
    std::vector<Handle<Offer>> offers;
    Handle<Button> buyBtn;
    Handle<ListView> list;
    Handle<SceneObject> curtain;

protected:
    // The bound fields are set by now. The first offer's button is switched off to give scripts
    // one that refuses a tap.
    void Awake() override {
        list->Reload(20);
        offers[0]->buyBtn->interactable = false;
        offers[1]->buyBtn->onClick.Connect(*this, [this] { receipt->SetText("<color=red>已购</color> #1"); });
        buyBtn->onClick.Connect(*this, [this] {
            curtain->SetActive(true);
            // The receipt changes only when the two-second fade is over.
            Tween::Fade(curtain, {0, 1}, 2).Then([this] { receipt->SetText("Closed"); }).Play(*this);
        });
    }
};

class PlaytestTest : public EngineTest {
protected:
    /// What the script complains of; empty when it passes.
    std::string Play(const std::string& lines) {
        Driver driver(output);
        std::istringstream script(lines);
        std::ostringstream errors;
        const bool passed = RunScript(script, "script", AllCommands(), driver, errors);
        // The result and the complaints must agree: a script fails exactly when something was
        // written.
        EXPECT_EQ(passed, errors.str().empty());
        return errors.str();
    }

    Stall& stall = *Make<Stall>().Build(Canvas::Create("Canvas").Owner()).Get<Stall>();
    std::ostringstream output;
};

TEST_F(PlaytestTest, AScriptPlaysThroughRealTouches) {
    // The receipt is compared without its colour tags. The list is 400 high with rows of 200, so
    // Offer5 is out of view at first; a drag of 1000 = 5 × 200 brings it to the edge and takes
    // Offer0 out.
    EXPECT_EQ(Play(R"(
        tap Stall.offers[1].buyBtn   # a comment
        expect text Stall.receipt "已购 #1"
        expect hidden Stall.Offer5
        drag Stall.list 0 1000
        wait 1
        expect shown Stall.Offer5.buyBtn
        expect hidden Stall.Offer0.buyBtn
        print widgets
        tap Stall.buyBtn
        until shown Stall.curtain
        expect text Stall.receipt Closed)"),
              "");
    EXPECT_NEAR(stall.list->Offset(), 1000, 1);
    // The button is centred in its offer: (300 - 100) / 2 = 100 across, and 885 + (150 - 100) / 2
    // = 910 for the other coordinate.
    EXPECT_THAT(output.str(), HasSubstr("offers[0] 300x150 at 0,885\n      buyBtn 100x100 at 100,910 disabled"));
    EXPECT_THAT(output.str(), HasSubstr("\"Far too long for this\" OVERFLOWS"));
}

TEST_F(PlaytestTest, AFailingLineSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"\nexpect shown Stall.curtain", "script:2: expect shown Stall.curtain\n    Stall.curtain is hidden"},
        {"tap Stall.offers[0].buyBtn", "is not interactable"},
        {"tap Stall.receipt", "nothing takes a touch"},
        {"tap Stall.offers[2].buyBtn", "Stall has nothing named offers[2]"},
        {"expect hidden Stall.offers[0].byeBtn", "has nothing named byeBtn"},
        {"expect text Stall.receipt Nothing", "reads \"Nothing yet\""},
        {"until hidden Stall", "still there after 60 s"},
        {"expect wonders", "no command \"expect wonders\""},
        {"wait 1s", "not a number"},
        {"wait 1 2", "left over"},
        {"tap Stall.buyBtn\ntap Stall.buyBtn", "covered by Stall.curtain"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(Play(script), HasSubstr(reason));
}

TEST_F(PlaytestTest, AnExceptionOrAMissingTextFailsTheScript) {
    stall.buyBtn->onClick.Connect(stall, [] { throw std::runtime_error("out of stock"); });
    EXPECT_THAT(Play("tap Stall.buyBtn"), HasSubstr("out of stock"));

    // The script only waits and never mentions the receipt, so the check for missing texts runs by
    // itself. It passes over hidden labels: the same text gives no complaint once the receipt is
    // inactive.
    stall.receipt->SetText(" [ERROR_{UI_Receipt}] ");
    EXPECT_THAT(Play("wait 0"), HasSubstr("Stall.receipt shows a missing text"));
    stall.receipt->SetActive(false);
    EXPECT_EQ(Play("wait 1"), "");
}

TEST_F(PlaytestTest, AScriptReachesPanelsAndTheSave) {
    auto& saves = Game::SaveNS::SaveManager::Instance();
    // EngineTest provides no save, so the test sets one and takes it away at the end, since the
    // manager outlives the test.
    saves.SetPlayerData(Game::SaveNS::SaveData{});
    // Hidden first, so that "open" has something to do.
    stall.SetActive(false);
    EXPECT_EQ(Play(R"(
        open Stall
        expect shown Stall
        set save coins 250
        set save unlockedRoles.3 2
        expect save unlockedRoles {"3": 2})"),
              "");
    // The whole value is compared: 25 is not accepted as the beginning of 250.
    EXPECT_THAT(Play("expect save coins 25"), HasSubstr("the save has 250"));
    EXPECT_THAT(Play("set save coinz 1"), HasSubstr("no such field"));
    EXPECT_THAT(Play("set save coins [1]"), HasSubstr("does not fit"));
    saves.SetPlayerData(std::nullopt);
}

}  // namespace
}  // namespace Ember::Playtest
