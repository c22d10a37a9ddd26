#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

namespace Ember {

struct Sprite;

/// A look for the mount. Each sprite replaces that of the hero's part with the same name.
struct hourseStruct {
    std::vector<const Sprite*> _sprites;
};

/// A list of addresses.
void ReadValue(const DataNode& node, hourseStruct& horse);

/// Keeps one hero in the scene for as long as it is enabled. The hero appears where this stands, a frame later.
class PlayerSpawner final : public Component {
public:
    std::string playerAsset;  ///< The address of the hero's template; empty for none.
    hourseStruct horse;

    void ChangeHorseSkin(SceneObject& hero) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    AssetHandle<const Handle<SceneObject>> handle;
};

}  // namespace Ember
