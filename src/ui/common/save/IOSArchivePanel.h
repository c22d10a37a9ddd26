#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

/// The choice between the save on the device and the one in the cloud. No channel here has both, so it hides itself.
class IOSArchivePanel : public View {
public:
    bool isRun = false;

    Node Layout() override;

protected:
    void Awake() override { SetActive(false); }
    void Start() override;

private:
    Handle<Button> useLocalBtn;
    Handle<Button> useRemoteBtn;
};

}  // namespace Ember::Game::UINS
