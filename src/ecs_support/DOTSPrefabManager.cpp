/*
 * Turns loaded object templates into entity templates that can be found by address, and counts
 * what uses them. LoadAndConvert requests the asset, BeginConversion stamps the result with a
 * number and hands it to a converter object, and a later OnUpdate finds the converted entity by
 * its PrefabAddress and publishes it in prefabEntities. Usage is counted by number, not by
 * address. OnUpdate records its entity changes for the end of the initialization, whereas Spawn
 * and UnloadPrefab change the world at once.
 */
#include "ecs_support/DOTSPrefabManager.h"

namespace Ember::Velkor::AddressableExtension {

void DOTSPrefabComponent::Convert(Entity entity, World& world, Conversion&) {
    if (prefabUUID == 0) return;
    world.Add(entity, PrefabAddress{address});
    world.Add(entity, PrefabUUID{prefabUUID});
}

void DOTSPrefabConverter::Convert(Entity entity, World& world, Conversion& conversion) {
    for (const auto& pattern : toConvert) {
        if (pattern) conversion.DeclareReferencedPrefab(*pattern);
    }
    // The converter's entity has done its work once the patterns are declared.
    world.Destroy(entity);
}

int32_t DOTSPrefabManager::GetNextUUID() {
    do {
        // Adding as unsigned avoids signed overflow: 2147483647 is followed by -2147483648, and
        // after -1 the loop skips 0 and gives 1.
        currentUUID = static_cast<int32_t>(static_cast<uint32_t>(currentUUID) + 1);
    } while (currentUUID == 0);
    return currentUUID;
}

int DOTSPrefabManager::UsageCount(int32_t uuid) const {
    const auto found = prefabUsageCounter.find(uuid);
    return found == prefabUsageCounter.end() ? 0 : found->second;
}

void DOTSPrefabManager::LoadAndConvert(const FixedString64& address) {
    if (prefabEntities.Find(address) || assetHandles.contains(address)) return;
    pendingUnloadCommand.erase(address);
    // The handle is stored before the callback is attached, because BeginConversion looks it up by
    // address.
    const auto& handle = assetHandles[address] =
        Assets::Request<SceneObject>([address] { return ObjectTemplate::Load(address.View())->CreatePattern(); });
    handle.OnCompleted(*this, [this, address] { BeginConversion(address); });
}

void DOTSPrefabManager::BeginConversion(const FixedString64& address) {
    SceneObject* pattern = assetHandles.at(address).Result();
    if (!pattern) return;
    auto& identity = pattern->GetOrAdd<DOTSPrefabComponent>();
    // A new number for each conversion keeps copies of an earlier template at this address out of
    // the new one's count.
    identity.prefabUUID = GetNextUUID();
    identity.address = address;

    // A scene may be replaced before the conversion, and the address would then never be published.
    SceneObject& converter = SceneObject::Create("Converter");
    converter.DontDestroyOnLoad();
    converter.Add<DOTSPrefabConverter>().toConvert = {pattern};
    converter.Add<ConvertToEntity>();
}

void DOTSPrefabManager::UnloadPrefab(const FixedString64& address) {
    if (pendingUnloadCommand.contains(address)) return;
    if (const Entity prefab = prefabEntities.Find(address)) {
        const int32_t uuid = world.Read<PrefabUUID>(prefab).uuid;
        // A count of 1 is the template alone, so nothing else needs to be remembered.
        if (UsageCount(uuid) != 1) pendingUnloadCommand[address] = uuid;
        prefabEntities.entities.erase(address);
        world.Destroy(prefab);
    }
    if (auto handle = assetHandles.extract(address)) handle.mapped().Release();
}

std::vector<Entity> DOTSPrefabManager::Spawn(const FixedString64& address, int count) {
    std::vector<Entity> copies;
    const Entity prefab = prefabEntities.Find(address);
    // These copies are counted by the next OnUpdate, not here. An unregistered address or a count
    // of 0 gives an empty list.
    for (int i = 0; prefab && i < count; ++i) copies.push_back(world.Instantiate(prefab));
    return copies;
}

void DOTSPrefabManager::OnUpdate() {
    const CommandWriter commands = world.endInitialization.CreateCommandBuffer();
    RegisterTemplates(commands);
    CountCopies(commands);
}

void DOTSPrefabManager::RegisterTemplates(CommandWriter commands) {
    newTemplates.ForEach([&](Entity entity, const PrefabAddress& key, const PrefabUUID& identity) {
        if (pendingUnloadCommand.contains(key.address)) return commands.Destroy(entity);
        prefabEntities.entities[key.address] = entity;
        // The template counts as one user of itself, so with two copies the count is 3.
        prefabUsageCounter[identity.uuid] = 1;
        // A copy would otherwise inherit the address and, still lacking the tag, be taken for a
        // new template.
        commands.Remove<PrefabAddress>(entity);
        commands.Add(entity, PrefabInstantiatedTag{identity.uuid});
    });
}

void DOTSPrefabManager::CountCopies(CommandWriter commands) {
    newCopies.ForEach([&](Entity entity, const PrefabUUID& identity) {
        // The tag added below takes the copy out of this query, so it is not counted again after
        // the playback.
        ++prefabUsageCounter[identity.uuid];
        commands.Add(entity, PrefabInstantiatedTag{identity.uuid});
    });
    remains.ForEach([&](Entity entity, const PrefabInstantiatedTag& tag) {
        if (--prefabUsageCounter[tag.instantiatedUUID] <= 0) prefabUsageCounter.erase(tag.instantiatedUUID);
        // Without this the same remains would be subtracted again on a later update.
        commands.Remove<PrefabInstantiatedTag>(entity);
    });
}

void DOTSPrefabRequestCommandManager::OnUpdate() {
    auto& manager = world.GetSystem<DOTSPrefabManager>();
    loadCommands.ForEach([&](const PrefabLoadCommandData& command) { manager.LoadAndConvert(command.address); });
    // The command is taken by value because UnloadPrefab destroys entities during the walk.
    unloadCommands.ForEachStructural([&](PrefabUnloadCommandData command) { manager.UnloadPrefab(command.address); });
    loadCommands.DestroyAll();
    unloadCommands.DestroyAll();
}

}  // namespace Ember::Velkor::AddressableExtension
