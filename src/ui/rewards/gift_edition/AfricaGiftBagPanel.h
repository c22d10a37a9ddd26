#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// The gift edition's offer, on the persistent root. In this edition it can only be looked at and closed.
class AfricaGiftBagPanel : public UIBase {
public:
    /// Where it was opened from.
    enum class GiftOpenType { None, PowerUp, Role, levelUp, OpenThreasureChest, AfricaSettllemen, PlayerIsDie };

    static inline Handle<AfricaGiftBagPanel> Instance;
    GiftOpenType giftOpenType = GiftOpenType::None;

    /// What a gift button does.
    static void OpenFrom(GiftOpenType type);
    void SetGiftOpenType(GiftOpenType type) { giftOpenType = type; }
    /// Does nothing while it is shown.
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Image> rewardImg;
    Handle<Button> adBtn, closeBtn;
};

}  // namespace Ember::Game::UINS
