#pragma once

#include "ecs_support/HybridConvertToEntity.h"

// A hybrid root's entity follows its scene object, so game code switches and destroys only the object.

namespace Ember::Velkor::DOTSCore {

/// First in the simulation: enables the entities whose objects have become active.
class HybridActivationEnableSystems final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Companion<SceneObject>> disabledRoots = Select().With<HybridActivationSyncTag, Disabled>();
};

/// At the end of the simulation: disables the entities whose objects are inactive or gone.
class HybridActivationDisableSystems final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Companion<SceneObject>> enabledRoots = Select().With<HybridActivationSyncTag>();
};

/// Right after that: destroys the entities whose objects are gone.
class HybridDestroySystems final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Companion<SceneObject>> disabledRoots = Select().With<HybridActivationSyncTag, Disabled>();
};

}  // namespace Ember::Velkor::DOTSCore
