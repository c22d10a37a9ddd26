#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace Ember::Game::UINS {

class PanelRegistry;

/// The back key, for the whole process. It closes the topmost panel; with none open it pauses a battle, and in the
/// hall it offers to quit. It does nothing during the first two tutorials, or while a panel waits for an answer.
class EscapeBtnContorlor : public Component {
public:
    static inline Handle<EscapeBtnContorlor> Instance;

protected:
    void Awake() override { Instance = this; }
    void Update() override;

private:
    void BackInHall(PanelRegistry& hall);
    void BackInBattle(PanelRegistry& battle);
    void RequestQuit();

    std::optional<DateTime> lastClickTime;  ///< When the player was last told to press again.
};

}  // namespace Ember::Game::UINS
