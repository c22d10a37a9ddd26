#pragma once

#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

/// Shows a new player how to ride. It stops no touches, but locks the pause button while it is up.
class GuidePanel : public View {
public:
    void Open() { Show(true); }
    void Close() { Show(false); }

    Node Layout() override;

private:
    void Show(bool shown);
};

}  // namespace Ember::Game::UINS
