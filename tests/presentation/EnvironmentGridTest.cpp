/*
 * Checks the battle ground: which tile set a map gets, how the grid follows an object in whole
 * cells, and that no background shows through. The hero is both the object followed and the holder
 * of the camera, so one change of its position moves target and view together. Tests move it, run
 * frames, then read tile pictures or captured pixels.
 */
#include <set>

#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/world/Camera.h"
#include "presentation/EnvironmentGrid.h"
#include "support/CoreTest.h"

namespace Ember {
namespace {

class EnvironmentGridTest : public CoreTest {
protected:
    EnvironmentGridTest() {
        ObjectTemplate::RegisterComponents<EnvironmentGrid>();
        UseDesign("{}");
        // Magenta marks bare background, so the last test can find gaps by counting such pixels.
        hero.Add<Camera>().backgroundColor = {1, 0, 1};
    }
    ~EnvironmentGridTest() override { Screen::SetSize(sizeBefore); }

    EnvironmentGrid& MakeGround() {
        auto& grid = *ObjectTemplate::Load("battle/ground")->Instantiate().Get<EnvironmentGrid>();
        grid.root = hero;
        return grid;
    }

    /// The picture of each tile, by its place in tenths of a unit.
    static std::map<std::pair<long, long>, int> Tiles(const EnvironmentGrid& grid) {
        std::map<std::pair<long, long>, int> tiles;
        grid.Owner().ForEachInChildren<SpriteRenderer>([&](const SpriteRenderer& tile) {
            // Rounding to tenths gives exact keys: a tile at 2.04 and later at 1.96 is found under
            // 20 both times.
            const Vec3 place = tile.Owner().Position() * 10.f;
            tiles[{std::lround(place.x), std::lround(place.y)}] = tile.frame;
        });
        return tiles;
    }

    const Int2 sizeBefore = Screen::Size();
    SceneObject& hero = SceneObject::Create("Hero");
};

TEST_F(EnvironmentGridTest, PicksTheSetByMapNumber) {
    EXPECT_EQ(EnvironmentGrid::GroundLabel(2, 6), "env_grasslandMap2");
    EXPECT_EQ(EnvironmentGrid::GroundLabel(7, 9), "env_grasslandMap5");
    EXPECT_EQ(EnvironmentGrid::GroundLabel(1, 1), "env_grasslandMap0");
    std::set<char> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(EnvironmentGrid::GroundLabel(0, 6).back());
    EXPECT_EQ(drawn, std::set({'1', '2', '3', '4'}));
}

TEST_F(EnvironmentGridTest, FollowsInWholeCellsAndAPlaceKeepsItsLook) {
    EnvironmentGrid& grid = MakeGround();
    int announcements = 0;
    grid.firstLaidOut.Connect(grid, [&] { ++announcements; });
    hero.localPosition.x = -0.5f * grid.size;
    RunFrames(2);
    EXPECT_EQ(grid.Owner().Position().x, 0);
    const auto before = Tiles(grid);

    // A copy of the global generator from before the move. Both give the same next number at the
    // end only if laying out new cells drew nothing from the global one.
    Random undisturbed = Random::Global();
    hero.localPosition = Vec3(2.1f, -1.1f, 0) * grid.size;
    RunFrames();
    EXPECT_EQ(Vec2(grid.Owner().Position()), Vec2(2, -1) * grid.size);
    std::set<int> pictures;
    for (const auto& [place, picture] : Tiles(grid)) {
        if (!before.contains(place)) continue;
        EXPECT_EQ(picture, before.at(place));
        pictures.insert(picture);
    }
    // Without several different pictures in the overlap, a uniform ground would pass the
    // comparison above.
    EXPECT_GT(pictures.size(), 2);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(Random::Global().NextUInt(), undisturbed.NextUInt());
}

TEST_F(EnvironmentGridTest, FillsTheViewFromTheEdgeOfACellOnPhonesAndTablets) {
    for (const Int2 screen : {Int2(180, 400), Int2(225, 400), Int2(300, 400)}) {
        Screen::SetSize(screen);
        EnvironmentGrid& grid = MakeGround();
        RunFrames();
        hero.localPosition = Vec3(-100.99f, 60.99f, 0) * grid.size;
        RunFrames();
        EXPECT_EQ(std::ranges::count(Renderer::Capture().pixels, Bitmap::Pixel{255, 0, 255, 255}), 0) << screen.x;
        // A ground left over from one screen size could cover gaps in the next.
        grid.Owner().DestroyImmediate();
    }
}

}  // namespace
}  // namespace Ember
