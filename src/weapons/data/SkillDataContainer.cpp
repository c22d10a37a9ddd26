/*
 * Loads the weapon blob onto an entity, moves it from there into the container system, and lets
 * dependent systems update only while a blob is present.
 */
#include "weapons/data/SkillDataContainer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataNode.h"

namespace Ember::Velkor::DOTSWeaponSystem {

void SkillDataContainer::Load(const DataNode& settings) {
    settings.Read("path", path);
    settings.Read("accurateSettings", accurateSettings);
}

void SkillDataContainer::Convert(Entity entity, World& world, Conversion&) {
    // The default 0.125 becomes 0.125 * pi, about 0.393 radians or 22.5 degrees.
    world.Add(entity,
              SkillDataStorage{Blob<WeaponSystemDataCollection>::Load(Assets::Resolve(path)), accurateSettings * pi});
}

void SkillDataContainerSystem::OnUpdate() {
    unpublished.ForEachStructural([&](Entity entity, SkillDataStorage& storage) {
        skillData = std::exchange(storage.data, {});
        maxAngle = storage.maxAngle;
        // Without the tag, the next update would match this entity again and replace the published
        // blob with the emptied one.
        world.Add<SkillDataStorageConsumedTag>(entity);
    });
}

void SkillDataSystem::OnUpdate() {
    if (const auto& data = world.GetSystem<SkillDataContainerSystem>().skillData) OnUpdate(*data);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
