#pragma once

#include <unordered_map>

#include "engine/base/FixedString.h"
#include "engine/ecs/World.h"

namespace Ember::Velkor::AddressableExtension {

/// The entity templates that are ready to be copied, by the address of their object template.
class PrefabMapping {
public:
    /// The null entity means "not loaded yet": look again next frame. Jobs may call this.
    Entity Find(const FixedString64& address) const {
        const auto found = entities.find(address);
        return found == entities.end() ? Entity{} : found->second;
    }

private:
    friend class DOTSPrefabManager;

    std::unordered_map<FixedString64, Entity> entities;
};

struct PrefabLoadCommandData {
    FixedString64 address;
};
struct PrefabUnloadCommandData {
    FixedString64 address;
};

/// Lets systems use object templates as entity templates. Asking for one again is harmless.
namespace DOTSPrefabAccess {

void LoadDOTSPrefab(World& world, const FixedString64& address);
/// From a job. The request is taken up at the end of the simulation after its playback.
void LoadDOTSPrefab(CommandWriter commands, const FixedString64& address);
/// Copies that are alive go on working.
void UnloadDOTSPrefab(CommandWriter commands, const FixedString64& address);

/// The live map, good for as long as the world.
const PrefabMapping& GetDOTSPrefabMapping(World& world);

}  // namespace DOTSPrefabAccess
}  // namespace Ember::Velkor::AddressableExtension
