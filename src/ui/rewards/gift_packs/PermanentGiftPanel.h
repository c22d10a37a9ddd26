#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "progression/rewards/GiftPacks.h"

namespace Ember::Game::UINS {

class PermanentGiftItem;

/// The first few permanent packs, one under another.
class PermanentGiftPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    /// Open the panel first. An empty list closes it.
    void SetData(const UIHelper::GiftList& list);

    Node Layout() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitPlateTo(size_t cards);

    std::vector<Handle<PermanentGiftItem>> permanentGiftItems;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
