#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

class PiggyBankBlock;

/// The piggy bank in a window of its own.
class PiggyBackPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<PiggyBankBlock> bank;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
