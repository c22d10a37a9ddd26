#pragma once

#include "progression/rewards/MonthCardHelper.h"
#include "ui/common/AdvertButton.h"
#include "ui/common/RewardIcon.h"

namespace Ember::Game::UINS {

/// One month card: what it gives, and the button that unlocks it or claims today's reward.
class MonthCardItem : public View {
public:
    explicit MonthCardItem(MonthCardType monthCardType) : monthCardType(monthCardType) {}

    void SetData();
    /// Tell analytics about its advert, if it offers one.
    void ReportShown();
    void ReportClosed();

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBuyBtn();
    void OnRewardBtn();

    MonthCardType monthCardType;

    Handle<Image> cardImg;
    Handle<Label> titleTxt;
    Handle<Label> remainTime;
    Handle<RewardIcon> dimondRewardItem, goldRewardItem;
    Handle<Button> buyBtn;
    /// Empty on a card that only gift packs bring.
    Handle<AdvertButton> advert;
    Handle<Button> rewardBtn;
    Handle<Label> rewardTile;
    Handle<SceneObject> buiedObj;
};

}  // namespace Ember::Game::UINS
