#pragma once

#include <unordered_map>
#include <vector>

#include "ecs_support/DOTSPrefabAccess.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ecs/Conversion.h"

namespace Ember::Velkor::AddressableExtension {

/// On a freshly converted entity template, until it is registered.
struct PrefabAddress {
    FixedString64 address;
};

/// Names one conversion of one template; on the template and on every copy.
struct PrefabUUID {
    int32_t uuid = 0;
};

/// On what has been counted. It outlives the entity, which is how its end is noticed.
struct PrefabInstantiatedTag {
    static constexpr bool isCleanup = true;
    int32_t instantiatedUUID = 0;
};

/// Stamps a loaded object template with its identity.
class DOTSPrefabComponent final : public Component, public IConvertToEntity {
public:
    void Convert(Entity entity, World& world, Conversion& conversion) override;

    FixedString64 address;
    int32_t prefabUUID = 0;  ///< 0 means none.
};

/// Has these objects converted into entity templates, and leaves no entity of its own.
class DOTSPrefabConverter final : public Component, public IConvertToEntity {
public:
    void Convert(Entity entity, World& world, Conversion& conversion) override;

    std::vector<Handle<SceneObject>> toConvert;
};

/// Loads object templates, publishes their entity templates and counts the copies.
class DOTSPrefabManager final : public System {
public:
    using System::System;

    /// A load that fails is not tried again until the address has been unloaded.
    void LoadAndConvert(const FixedString64& address);
    void UnloadPrefab(const FixedString64& address);
    /// Copies of a registered template; none for any other address.
    std::vector<Entity> Spawn(const FixedString64& address, int count);

    const PrefabMapping& CurrentPrefabMapping() const { return prefabEntities; }
    /// The template itself and its counted copies.
    int UsageCount(int32_t uuid) const;
    int32_t GetNextUUID();

private:
    void OnUpdate() override;
    void BeginConversion(const FixedString64& address);
    void RegisterTemplates(CommandWriter commands);
    void CountCopies(CommandWriter commands);

    PrefabMapping prefabEntities;
    /// Addresses that were unloaded while copies were alive.
    std::unordered_map<FixedString64, int32_t> pendingUnloadCommand;
    std::unordered_map<int32_t, int32_t> prefabUsageCounter;
    std::unordered_map<FixedString64, AssetHandle<SceneObject>> assetHandles;
    int32_t currentUUID = 0;

    Query<const PrefabAddress, const PrefabUUID> newTemplates =
        Select().Without<PrefabInstantiatedTag>().Including<Prefab>();
    Query<const PrefabUUID> newCopies = Select().Without<PrefabInstantiatedTag>();
    Query<const PrefabInstantiatedTag> remains = Select().Without<PrefabUUID>();
};

/// At the very end of the simulation: carries out the load commands, then the unload commands.
class DOTSPrefabRequestCommandManager final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const PrefabLoadCommandData> loadCommands = Select();
    Query<const PrefabUnloadCommandData> unloadCommands = Select();
};

}  // namespace Ember::Velkor::AddressableExtension
