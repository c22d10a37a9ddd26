/*
 * Makes the entities of hybrid roots follow their scene objects, by polling the companion in each
 * update. HybridDestroySystems looks only at disabled roots, so an entity whose object is gone
 * must first be disabled by HybridActivationDisableSystems before it can be destroyed.
 */
#include "ecs_support/HybridActivationSystems.h"

namespace Ember::Velkor::DOTSCore {

void HybridActivationEnableSystems::OnUpdate() {
    disabledRoots.ForEachStructural([&](Entity entity, const Companion<SceneObject>& object) {
        if (object && object->ActiveInHierarchy()) world.SetEnabled(entity, true);
    });
}

void HybridActivationDisableSystems::OnUpdate() {
    enabledRoots.ForEachStructural([&](Entity entity, const Companion<SceneObject>& object) {
        if (!object || !object->ActiveInHierarchy()) world.SetEnabled(entity, false);
    });
}

void HybridDestroySystems::OnUpdate() {
    disabledRoots.ForEachStructural([&](Entity entity, const Companion<SceneObject>& object) {
        if (!object) world.Destroy(entity);
    });
}

}  // namespace Ember::Velkor::DOTSCore
