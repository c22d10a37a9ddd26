#pragma once

#include "engine/ecs/System.h"

namespace Ember {

/// Lights the home screen's red dots twice a second, from the same rules that the panels behind them go by.
class MainUISystem : public System {
public:
    using System::System;

    /// That of the default world.
    static MainUISystem& Instance();

    /// The dots are right from the next frame on.
    void InMainUI();
    void OutMainUI() { InMainUiScene = false; }

private:
    void OnUpdate() override;

    bool InMainUiScene = false;
    float time = 0;  ///< Seconds since the last refresh.
};

}  // namespace Ember
