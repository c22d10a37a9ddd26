/*
 * Records sound requests as entities and finds the keys they use.
 */
#include "battle/bridge/SoundCommand.h"

#include "battle/run/RunComponents.h"
#include "engine/audio/AudioManager.h"

namespace Ember {

void RequestSound(CommandWriter commands, uint32_t key, const Vec3& position, float pitch) {
    if (key != noSoundKey) commands.Create(DOTSSoundPlayCommand{key, position, Entity{}, pitch}, GameCleanTag{});
}

uint32_t SoundKey::Get() {
    // Before the sounds are ready nothing is stored, so a later call tries again.
    if (!key && AudioManager::SoundsReady()) key = GameExtension::GetGroupNameKey(group);
    return key.value_or(noSoundKey);
}

}  // namespace Ember
