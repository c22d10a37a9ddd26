#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/ScrollView.h"

namespace Ember::Game::UINS {

class MonthCardItem;

/// The month cards, to be unlocked and claimed.
class MonthCardPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;
    void SetData();

    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<ScrollView> scrollRect;
    std::vector<Handle<MonthCardItem>> monthCardItems;
    /// One or the other is shown: the new cards once the player holds one of them.
    Handle<SceneObject> oldCard, newCard;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
