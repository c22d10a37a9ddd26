#include "app/BattleScene.h"

#include "battle/hero/FollowHero.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/GameplaySystem.h"
#include "engine/assets/ObjectTemplate.h"
#include "presentation/EnvironmentGrid.h"

namespace Ember {
namespace {

constexpr float cameraDistance = 10;

void BuildField(SceneObject& root) {
    const auto place = [&root](std::string_view address) -> SceneObject& {
        return ObjectTemplate::Load(address)->Instantiate(&root);
    };

    SceneObject& camera = place("battle/camera");
    camera.localPosition = GameplaySystem::startPosition - cameraDistance * Axis::forward;
    // The camera is there before the hero is.
    place("battle/ground").Get<EnvironmentGrid>()->root = camera;
    place("battle/spawner");
    place("trails/hosts");

    // The weapons aim from where the hero's entity was last placed, but are drawn where the hero is.
    SceneObject& weaponRoot = root.CreateChild("WeaponRoot");
    weaponRoot.Add<FollowHero>();
    place("battle/manager").Get<GameplayManager>()->weaponRoot = weaponRoot;
}

}  // namespace

void BuildBattleScene(SceneObject& root) {
    BuildField(root);
}

}  // namespace Ember
