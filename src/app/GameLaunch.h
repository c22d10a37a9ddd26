#pragma once

#include <string>

#include "core/common/SceneKeys.h"
#include "engine/scene/Scenes.h"

namespace Ember {

/// Takes the game from its splash to its first scene: the hall, or for a new player the battle that teaches it.
class GameLaunch : public Component {
public:
    std::string startMenuScene{SceneKeys::hall};
    std::string startFightScene{SceneKeys::battle};
    bool SdkIsDbug = false;

protected:
    void Awake() override;
    void Start() override { StartCoroutine(Launch()); }

private:
    Routine Launch();
    Routine EnterFirstScene();
    void LoadFirstScene();

    AssetHandle<LoadedScene> loaderProcess;
};

}  // namespace Ember
