#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// The gift edition's revive, which spends the battle display's free revives.
class AfricaReBornPanel : public UIBase {
public:
    /// Ends the run instead when no free revive is left and one was taken today. Stays hidden while the run is being
    /// ended or a level-up is being chosen.
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    void SetData(int freeRebornTime);
    void Reborn();
    void Abandon();

    Handle<Button> freeBtn, giftBtn, adBtn, abandomBtn;
    Handle<Label> freeTimeTxt;
};

}  // namespace Ember::Game::UINS
