#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "progression/rewards/GiftPacks.h"

namespace Ember::Game::UINS {

class LimitGfitItem;
class Pager;

/// The limited packs, a page each, counting down. A pack leaves when its time is up.
class LimitGiftPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    /// Open the panel first. An empty list closes it.
    void SetData(const UIHelper::GiftList& list);

    Node Layout() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float time = 0;  ///< Since the countdowns were drawn.

    Handle<Pager> pager;
    std::vector<Handle<LimitGfitItem>> giftList;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
