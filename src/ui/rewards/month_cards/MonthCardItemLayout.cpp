/*
 * Builds the widget tree of one month card from its type. The type's number picks the picture, the
 * name and the benefit text, and UnlockButton picks the button. Binding fills the handles that the
 * item's other methods work with. The unlock button and the claim box take the same place at the
 * bottom, so showing both at once would stack them.
 */
#include <fmt/core.h>

#include "ui/common/Theme.h"
#include "ui/rewards/month_cards/MonthCardItem.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

// Only the two types tested here get an advert. Any other type gets a grey button that cannot be
// pressed and is not an advert button, so the advert handle taken from it in Layout stays empty.
Node UnlockButton(MonthCardType card) {
    if (card == MonthCardType::AgentCar) return AdButton("MonthCard_Unlock", BehaviourTrack::MonthCarMall_MonthCarBtn);
    if (card == MonthCardType::SpeedCar)
        return AdButton("MonthCard_Unlock", BehaviourTrack::MonthCarMall_SpeedMonthCarBtn);
    return TextButton("MonthCard_GiftOnly", Face::grey).With<Button>([](Button& button) {
        button.interactable = false;
    });
}

}  // namespace

Node MonthCardItem::Layout() {
    constexpr float left = 348, right = 32;
    // The enum value is part of the asset and text keys: a type with value 2 loads
    // offers/month_card_2 and MonthCard_Name2, so renumbering the enum would swap pictures and
    // texts.
    const int number = static_cast<int>(monthCardType);
    return Card().Size(880, 456).Children({
        Box().TopLeft(28, 28).Size(300, 210).Children({
            Picture(fmt::format("offers/month_card_{}", number)).Fill().Bind(FIELD(cardImg)),
        }),
        Caption(fmt::format("MonthCard_Name{}", number), Style::heading.Left())
            .Top(28)
            .FillWidth(left, right)
            .Bind(FIELD(titleTxt)),
        Caption(fmt::format("MonthCard_Benefit{}", number), Style::body.Sized(34).Left().Top())
            .Top(96)
            .Height(104)
            .FillWidth(left, right),
        Text("", Style::small.Colored(Palette::lilac)).TopLeft(28, 238).Width(300).Bind(FIELD(rewardTile)),
        Row(20).BottomLeft(44, 36).Children({
            Make<RewardIcon>(124.f).Bind(FIELD(dimondRewardItem)),
            Make<RewardIcon>(124.f).Bind(FIELD(goldRewardItem)),
        }),
        Amount("icons/clock", Style::label.Sized(36)).Top(206).FillWidth(left, right).Bind(FIELD(remainTime)),
        UnlockButton(monthCardType)
            .Bottom(32)
            .FillWidth(left, right + 8)
            .Bind(FIELD(buyBtn))
            .Then([this](SceneObject& button) { advert = button.Get<AdvertButton>(); }),
        Box()
            .Bottom(32)
            .Height(128)
            .FillWidth(left, right + 8)
            .Bind(FIELD(buiedObj))
            .Children({
                GoldButton("Rewards_Claim").Fill().Bind(FIELD(rewardBtn)),
            }),
    });
}

}  // namespace Ember::Game::UINS
