/*
 * Gives a scene object an entity in the default world, so that the flock can perceive it. Start
 * finds a space and hands over to Join, which may also be called directly, before or after.
 */
#include "battle/flock/DOTSSyncAgent.h"

#include "battle/flock/Shoalgrid.h"
#include "battle/run/RunComponents.h"
#include "engine/base/Log.h"
#include "engine/ecs/Transforms.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"

namespace Ember::Pelagon::Shoalgrid {

void DOTSSyncAgent::Start() {
    // An earlier Join has already chosen the space.
    if (mirror) return;
    if (!flock) flock = Shoalgrid::First();
    if (!flock) flock = Owner().GetInParents<Shoalgrid>();
    if (!flock) return Log::Warning("Agent {} is not a child of a Shoalgrid object.", Owner().name);
    Join(*flock);
}

void DOTSSyncAgent::Join(Shoalgrid& space) {
    Require(World::Default() != nullptr, "there is a default world to mirror into");
    World& world = *World::Default();
    flock = space;
    // True for the null entity and for a destroyed mirror; a living one is kept and only changes
    // space.
    if (!world.IsAlive(mirror)) {
        mirror =
            world.Create(Translation{}, Rotation{}, LocalToWorld{Owner().LocalToWorld()},
                         CopyTransformFromSceneObject{}, Companion<SceneObject>(Owner()), Agent2DTag{}, GameCleanTag{});
    }
    world.Add(mirror, FlockData{space});
    world.Add(mirror, space.Matrices());
    // Comes after creation because the data holds the mirror's own entity.
    world.Add(mirror, ConvertToAgentData(mirror));
}

}  // namespace Ember::Pelagon::Shoalgrid
