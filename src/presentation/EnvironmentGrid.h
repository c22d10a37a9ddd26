#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/render/world/SpriteRenderer.h"

namespace Ember {

/// The endless ground: a block of tiles that follows the hero in whole cells. A tile's picture depends only on where
/// it lies, so a place always looks the same.
class EnvironmentGrid final : public Component {
public:
    /// What it follows. While this is empty it follows the hero, or failing that lies around the origin.
    Handle<SceneObject> root;
    int width = 7;
    int height = 9;
    float size = 5.12f;  ///< Of a cell, in world units.
    float z = 0;
    /// The sets of ground pictures by label, each a strip of tiles that join on every side.
    std::map<std::string, const Sprite*> grounds;

    /// Raised once, when the ground first shows: the battle may now be uncovered.
    Signal<> firstLaidOut;
    bool isInitFinishMap = false;
    int mapChangeTime = 0;  ///< How many sets of ground it has shown.
    bool isPhone = true;    ///< On any other screen the tiles are larger.

    /// The label of the set for a map's `mapDex`, among that many visible maps. For 0 it draws one at random.
    static std::string GroundLabel(int mapDex, int visibleMaps);

    void Load(const DataNode& settings) override;

private:
    void Update() override;

    void CreateTiles(const std::string& label);
    Int2 FollowedCell() const;
    void LayOut(Int2 cell);

    std::vector<Handle<SpriteRenderer>> renderers;  ///< Row after row.
    Int2 lastGridPos{std::numeric_limits<int>::min()};
};

}  // namespace Ember
