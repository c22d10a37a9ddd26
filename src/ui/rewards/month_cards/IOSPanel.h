#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

class MonthCardItem;
class PiggyBankBlock;

/// The phone-store edition's one page for the month cards and the piggy bank.
class IOSPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    std::vector<Handle<MonthCardItem>> monthCardItems;
    Handle<PiggyBankBlock> piggyBank;
    std::vector<Handle<SceneObject>> contentSizeFitters;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
