/*
 * Covers the surroundings of a followed object with a fixed block of ground tiles and moves the
 * block in whole cells. The tiles are created once, on the first update that finds the game data
 * loaded, so the ground pictures must have been read by then. After that an update does work only
 * when the followed cell changes: it moves the block and picks each tile's picture again from its
 * place in the world.
 */
#include "presentation/EnvironmentGrid.h"

#include <utility>

#include "battle/hero/Player.h"
#include "core/data/GameDataSystem.h"
#include "core/panels/UIUtility.h"
#include "engine/assets/DataNode.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "progression/TemporaryValue.h"

namespace Ember {

using namespace Game;
using namespace Game::UINS;

namespace {

constexpr int lastGroundSet = 5;
constexpr float tabletScale = 1.5f;
constexpr float cellBias = 0.0001f;
/// Tiles are a hair larger than their cells, so that rounding never opens a crack between them.
constexpr float tileOverlap = 1.0005f;

}  // namespace

std::string EnvironmentGrid::GroundLabel(int mapDex, int visibleMaps) {
    const int map = mapDex != 0 ? mapDex : Random::Global().NextInt(1, std::max(1, visibleMaps - 1));
    // Clamps to the sets that exist: map 9 of 8 visible maps gives min(9, 7, 5), so set 5. The
    // outer max keeps the number from going negative when there are no maps.
    return "env_grasslandMap" + std::to_string(std::max(0, std::min({map, visibleMaps - 1, lastGroundSet})));
}

void EnvironmentGrid::Load(const DataNode& settings) {
    settings.Read("width", width);
    settings.Read("height", height);
    settings.Read("size", size);
    settings.Read("z", z);
    for (const auto& [label, sprite] : settings["grounds"].Members()) grounds[label] = sprite.As<const Sprite*>();
}

void EnvironmentGrid::Update() {
    if (renderers.empty()) {
        const GameDataSystem* data = GameDataSystem::Find();
        if (!data || !data->IsLoaded()) return;
        const int mapDex = TemporaryValue::MapData ? TemporaryValue::MapData->mapDex : 1;
        CreateTiles(GroundLabel(mapDex, static_cast<int>(data->GetAllMapDatasExInvisible().size())));
    }

    const Int2 cell = FollowedCell();
    // Stores the new cell and compares it with the old one in one step. The starting value lies
    // far outside any real position, so the first update always lays out the tiles.
    if (std::exchange(lastGridPos, cell) == cell) return;
    LayOut(cell);
    if (std::exchange(isInitFinishMap, true)) return;
    ++mapChangeTime;
    firstLaidOut();
}

void EnvironmentGrid::CreateTiles(const std::string& label) {
    // Checked first, because operator[] would insert a null picture for an unknown label.
    Require(grounds.contains(label), "the map's set of ground pictures exists");
    const Sprite* pictures = grounds[label];
    // Centres the block on its owner: with a width of 7 the middle is 3, so columns run from -3 to
    // 3 cells.
    const Vec2 middle = Vec2(width - 1, height - 1) / 2.f;
    for (int index = 0; index < width * height; ++index) {
        SceneObject& tile = Owner().CreateChild("Tile");
        tile.localPosition = Vec3((Vec2(index % width, index / width) - middle) * size, 0);
        tile.localScale = Vec3(size * tileOverlap / pictures->WorldSize(), 1);

        auto& renderer = tile.Add<SpriteRenderer>();
        renderer.sprite = pictures;
        renderer.sortingLayer = SortingLayer::Ground;
        renderer.material = &Material::Stock(Shaders::opaque);
        renderers.emplace_back(renderer);
    }
    isPhone = UIUtility::IsPhone();
    if (!isPhone) {
        Owner().localScale = Vec3(tabletScale);
        // The cell size must grow with the owner's scale, or the block would move by less than a
        // tile. This follows the loop above because the tiles' local positions use the unscaled
        // size.
        size *= tabletScale;
    }
}

Int2 EnvironmentGrid::FollowedCell() const {
    const SceneObject* followed = root ? root.Get() : Player::Instance ? &Player::Instance->Owner() : nullptr;
    // The bias lifts a quotient such as 2.99995, left just short by rounding, into cell 3.
    return followed ? Int2(Vec2(followed->Position()) / size + cellBias) : Int2(0);
}

void EnvironmentGrid::LayOut(Int2 cell) {
    Owner().SetPosition(Vec3(Vec2(cell) * size, z));
    for (int index = 0; const auto& tile : renderers) {
        // The block's cell plus the tile's offset in it is the same for a given place wherever the
        // block stands, so the seed is too.
        const auto seed = static_cast<uint32_t>(cell.x + index % width + cell.y + index / width);
        tile->frame = Random::CreateFromIndex(seed).NextInt(tile->sprite->frames);
        ++index;
    }
}

}  // namespace Ember
