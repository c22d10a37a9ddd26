/*
 * Supplies a frame-based seed and turns sound group names into keys.
 */
#include "core/common/GameExtension.h"

#include "engine/audio/AudioManager.h"
#include "engine/platform/Clock.h"

namespace Ember::GameExtension {

uint32_t GetCurrentTimeSeed() {
    // Calls within one frame get the same seed.
    return static_cast<uint32_t>(Time().frameCount);
}

const std::vector<std::string>& GetNonOrderedGroupNames() {
    return AudioManager::GroupNames();
}

uint32_t GetGroupNameKey(std::string_view groupName) {
    const auto& names = GetNonOrderedGroupNames();
    // Skips the reserved names, so asking for one gives `noSoundKey` unless a group shares it.
    for (size_t key = AudioManager::reservedNames.size(); key < names.size(); ++key) {
        if (names[key] == groupName) return static_cast<uint32_t>(key);
    }
    return noSoundKey;
}

}  // namespace Ember::GameExtension
