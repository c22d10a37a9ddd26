#pragma once

#include "core/data/DesignRecord.h"
#include "core/panels/UIBase.h"

namespace Ember::Game::UINS {

/// Tells what a chest's card is.
class ChestCardDesPanel : public UIBase {
public:
    void SetData(const ItemData* itemData, bool isGold);
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;
};

}  // namespace Ember::Game::UINS
