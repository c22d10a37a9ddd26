#pragma once

#include "core/data/DesignRecord.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// Tells what a chest's card does. A tap anywhere closes it.
class ChestCardDesPanel : public UIBase {
public:
    void Open(ShowType, bool isLast) override { UIBase::Open(ShowType::PopUpMask, isLast); }
    /// Without an item: gold, or else diamonds.
    void SetData(const ItemData* itemData, bool isGold);

    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Button> maskBtn;
    Handle<Image> frameImg;
    Handle<Image> iconImg;
    Handle<Label> nameTxt;
    Handle<Label> desTxt;
};

}  // namespace Ember::Game::UINS
