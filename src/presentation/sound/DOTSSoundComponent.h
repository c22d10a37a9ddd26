#pragma once

#include "battle/bridge/SoundCommand.h"
#include "engine/ecs/Conversion.h"

namespace Ember {

struct DOTSSoundSourceData {
    uint32_t key = noSoundKey;
};
/// The source never plays by itself.
struct DOTSSoundSourceEnableIgnoreTag {};
/// The source has played since it was last enabled.
struct DOTSSoundSourceConsumedTag {};

/// The sound of an object's entity as it appears, or of each play of a one-shot effect.
class DOTSSoundComponent final : public Component, public IConvertToEntity {
public:
    uint32_t key = noSoundKey;
    bool playWhenEnabled = true;

    /// Templates give the key by name, as "group".
    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember
