/*
 * Lets bursts of coins and diamonds fall over a panel and checks how they are reused and how large
 * their pictures are. BuildRain puts the panel on a canvas, ShowRain starts the bursts, and each
 * burst is a child of the panel that goes inactive once it has fallen. The number of children
 * therefore tells whether a burst was reused or newly made.
 */
#include <set>

#include "core/panels/UIControlor.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "ui/rewards/rain/OnePartic.h"

namespace Ember::Game::UINS {
namespace {

class RainTest : public EngineTest {
protected:
    /// The scales of a burst's pictures.
    std::set<float> ScalesOf(int burst) const {
        std::set<float> scales;
        // The set drops duplicates, so a burst of one size gives a single value.
        rain.Child(burst).ForEachInChildren<Image>([&](Image& image) { scales.insert(image.Owner().localScale.x); });
        return scales;
    }

    static SceneObject& BuildRain() {
        SceneObject& root = SceneObject::Create("Root");
        return Box()
            .With<Canvas>()
            .With<NotDestroyUIControlor>()
            .Children({Panel<GoldRaffleParticPanel>()})
            .Build(root)
            .Child(0);
    }

    SceneObject& rain = BuildRain();
};

TEST_F(RainTest, BurstsOverlapAndAreUsedAgainOnceTheyHaveFallen) {
    ShowRain(7, RainKind::Coins);
    RunSeconds(1);
    ShowRain(8, RainKind::Mixed);
    ASSERT_EQ(rain.ChildCount(), 2);

    // The first burst is now six seconds old and gone, while the second is five seconds old and
    // still falling.
    RunSeconds(5);
    EXPECT_FALSE(rain.Child(0).ActiveSelf());
    EXPECT_TRUE(rain.Child(1).ActiveSelf());

    ShowRain(3, RainKind::Diamonds);
    EXPECT_EQ(rain.ChildCount(), 2);
    EXPECT_TRUE(rain.Child(0).ActiveSelf());
    // A reused burst must start from the top again and not where its pictures last came to rest.
    rain.Child(0).ForEachInChildren<Image>([](Image& image) { EXPECT_EQ(image.Owner().localPosition.y, 0); });
}

TEST_F(RainTest, TheMultiplierSizesTheCoins) {
    const std::pair<int, float> cases[] = {{3, 1}, {4, 1}, {5, 2}, {7, 3}, {10, 4}, {100, 5}};
    // No time passes between the cases, so every earlier burst is still busy and the newest is the
    // last child.
    for (const auto& [multiplier, scale] : cases) {
        ShowRain(multiplier, RainKind::Coins);
        EXPECT_EQ(ScalesOf(rain.ChildCount() - 1), std::set{scale}) << multiplier;
    }

    // A multiplier of 2 gives a mixture of sizes from 1 to 4 instead of a single one.
    ShowRain(2, RainKind::Coins);
    const std::set<float> assorted = ScalesOf(rain.ChildCount() - 1);
    EXPECT_GT(assorted.size(), 1u);
    EXPECT_GE(*assorted.begin(), 1);
    EXPECT_LE(*assorted.rbegin(), 4);
}

TEST_F(RainTest, HidingThePanelLeavesNoBurstBusy) {
    ShowRain(7, RainKind::Coins);
    RunSeconds(1);
    // Closed after one second, in the middle of the fall; the next burst must still get the same
    // child.
    rain.Get<GoldRaffleParticPanel>()->Close();

    ShowRain(7, RainKind::Coins);
    EXPECT_EQ(rain.ChildCount(), 1);
}

}  // namespace
}  // namespace Ember::Game::UINS
