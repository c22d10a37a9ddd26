/*
 * Counts down the immunity of targets and ends those that died, working from message entities.
 * Hybrid marks and plain deaths are recorded as commands and take effect only when their buffer is
 * played back, while a hybrid death raises `OnDead` during the update itself.
 */
#include "weapons/targets/TargetSystems.h"

#include "engine/base/Log.h"

namespace Ember::Velkor::DOTSWeaponSystem {

void DOTSWeaponTargetDamageCdUpdateSystem::OnUpdate() {
    // The time left runs on below 0: 0.01 less a frame of 0.016 leaves -0.006.
    cooldowns.ParallelForEach(
        [dt = Time().deltaTime](WeaponTargetDamageCdComponent& cooldown) { cooldown.remainCd -= dt; });
}

void DOTSWeaponTargetHybridDeathInitSystem::OnUpdate() {
    const CommandWriter commands = world.endInitialization.CreateCommandBuffer();
    for (const Entity target : unmarked.Entities()) commands.Add<WeaponTargetHybridRootComponent>(target);
}

void DOTSWeaponTargetDeathSystem::OnUpdate() {
    const CommandWriter commands = world.endInitialization.CreateCommandBuffer();
    messages.ForEach([&](Entity entity, const WeaponTargetDeadMessage& message) {
        // Comes before the early return, so that a message goes even if its target has no
        // destruction component.
        commands.Destroy(entity);
        const Entity target = message.weaponTargetEntity;
        const auto* destruction = world.TryRead<WeaponTargetDestructionComponent>(target);
        if (!destruction) return;
        switch (destruction->destroyMethod) {
            using enum WeaponTargetDestructionComponent::DestroyMethod;
            case Destroy: commands.Destroy(target); break;
            case Disable: commands.Add<Disabled>(target); break;
            case OutputJob: commands.Add<WeaponTargetDeadTag>(target); break;
            case Fractured: break;
        }
    });
}

void DOTSWeaponTargetHybridDeathSystem::OnUpdate() {
    messages.ForEachStructural([&](const WeaponTargetHybridDeadMessage& message) {
        // Asked afresh for each message, because a handler raised by an earlier one may have
        // changed the world.
        if (!world.Has<WeaponTargetHybridRootComponent>(message.weaponTargetEntity)) return;
        const auto* companion = world.TryRead<Companion<DOTSTargetObject>>(message.weaponTargetEntity);
        if (DOTSTargetObject* target = companion ? companion->Get() : nullptr)
            Log::Guard(typeid(DOTSTargetObject), target->OnDead);
    });
    messages.DestroyAll();
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
