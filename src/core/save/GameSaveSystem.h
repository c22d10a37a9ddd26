#pragma once

#include "engine/ecs/System.h"

namespace Ember {

/// After a change of diamonds, uploads the document once more with whatever they bought in the same frame.
class GameSaveSystem : public System {
public:
    using System::System;

private:
    void OnUpdate() override;
};

}  // namespace Ember
