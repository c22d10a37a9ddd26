/*
 * Reads a target's settings from a template node, then writes them to the object's entity as
 * components. `Load` only fills the fields; `Convert` reads them, so they must be loaded or set
 * first. A cooldown or a way of dying is chosen by whether its component is there at all.
 */
#include "weapons/targets/DOTSTargetObject.h"

#include "engine/assets/DataNode.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

// The width of `elementMask`, which has one bit for each element.
constexpr int elementCount = 32;

// `HybridEvent` has no counterpart and becomes `Destroy` through the default. It still needs the
// component, because the hybrid marking looks only at targets that have one. `None` never gets
// here: `Convert` tests for it.
WeaponTargetDestructionComponent::DestroyMethod DestroyMethodOf(DOTSTargetObject::DeathMethod method) {
    using enum WeaponTargetDestructionComponent::DestroyMethod;
    switch (method) {
        case DOTSTargetObject::DeathMethod::Disable: return Disable;
        case DOTSTargetObject::DeathMethod::Fracture: return Fractured;
        case DOTSTargetObject::DeathMethod::OutputJob: return OutputJob;
        default: return Destroy;
    }
}

}  // namespace

void DOTSTargetObject::Load(const DataNode& settings) {
    settings.Read("isStatic", isStatic);
    settings.Read("hp", hp);
    settings.Read("shield", shield);
    settings.Read("hasDamageCd", hasDamageCd);
    settings.Read("damageCdCollisionOnly", damageCdCollisionOnly);
    if (const auto list = settings.Find("defences")) {
        // Entries are appended, so loading twice would list them twice.
        for (const DataNode& entry : list->Items())
            defences.push_back({entry["elementIndex"].As<uint8_t>(), entry["defence"].As<float>()});
    }
    if (const auto method = settings.Find("deathMethod")) {
        using enum DeathMethod;
        deathMethod = method->AsEnum<DeathMethod>({{"None", None},
                                                   {"HybridEvent", HybridEvent},
                                                   {"Destroy", Destroy},
                                                   {"Disable", Disable},
                                                   {"Fracture", Fracture},
                                                   {"OutputJob", OutputJob}});
    }
}

void DOTSTargetObject::Convert(Entity entity, World& world, Conversion&) {
    world.Add(entity, WeaponTargetComponent{.isStaticWorld = isStatic, .currentShield = shield, .currentHP = hp});
    if (hasDamageCd) world.Add(entity, WeaponTargetDamageCdComponent{.isCollisionOnly = damageCdCollisionOnly});
    auto& buffer = world.AddBuffer<WeaponTargetDefenceBuffer>(entity);
    // The remainder is taken before the shift and keeps it below 32, as a wider one is undefined:
    // index 3 gives mask 8, and so does 35.
    for (const Defence& entry : defences) buffer.Add({1u << entry.elementIndex % elementCount, Half(entry.defence)});
    if (deathMethod != DeathMethod::None)
        world.Add(entity, WeaponTargetDestructionComponent{DestroyMethodOf(deathMethod)});
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
