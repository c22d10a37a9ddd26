#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/common/GameExtension.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/math/Math.h"

namespace Ember {

/// The key that asks for no sound. Any other is an index into `AudioManager::GroupNames`.
using GameExtension::noSoundKey;

/// On an entity of its own, asks for a sound. Of one frame's requests for a key only the first is heard.
struct DOTSSoundPlayCommand {
    uint32_t soundDataIndex = noSoundKey;
    Vec3 playPosition{0};
    Entity followEntity;
    float overridePitch = 0;  ///< Up to 0.001 leaves the group's own.
};

/// Records a request, which ends with the run if it has not been heard by then. Records nothing for `noSoundKey`.
void RequestSound(CommandWriter commands, uint32_t key, const Vec3& position, float pitch = 0);

/// The key of a sound group, looked up once there is an audio manager and kept from then on. Main thread only.
class SoundKey {
public:
    /// The name must outlive it.
    explicit SoundKey(std::string_view group) : group(group) {}

    /// `noSoundKey` until then, and for a name that is no group.
    uint32_t Get();

private:
    std::string_view group;
    std::optional<uint32_t> key;
};

}  // namespace Ember
