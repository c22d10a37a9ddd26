#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "core/publishing/BehaviourTrack.h"
#include "engine/ui/ScrollView.h"

namespace Ember::Game::UINS {

class MainPanel;
class ShopBox;
class ShopGiftNode;
class ShopPanelItem;

/// A pop-up of the hall that sells equipment chests and gold, under the gift packs on offer if there are any.
class ShopPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;

    Node Layout() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetData();
    void Refresh();
    void ReportAdverts(BehaviourType type);

    Handle<MainPanel> frame;
    Handle<ScrollView> scroller;
    Handle<ShopGiftNode> shopGiftNode;
    std::vector<Handle<ShopBox>> shopBoxArray;
    std::vector<Handle<ShopPanelItem>> goldItemArray;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
