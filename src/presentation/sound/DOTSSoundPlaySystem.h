#pragma once

#include <vector>

#include "battle/bridge/SoundCommand.h"
#include "engine/ecs/System.h"

namespace Ember {

/// Plays the frame's sound requests at the camera, each key once, and destroys them all.
/// Until the audio manager is ready they wait.
class DOTSSoundPlaySystem final : public System {
public:
    using System::System;

private:
    struct TempPass {
        uint32_t key;
        float overridePitch;
    };

    void OnUpdate() override;

    Query<const DOTSSoundPlayCommand> commands = Select();
    std::vector<TempPass> distinct;
};

}  // namespace Ember
