/*
 * Arranges the sign-in week as a grid with the last day as a wide card beneath. The order in which
 * cards are bound is the order of the days, because SevenSignPanel::SetData numbers them by
 * position.
 */
#include "progression/rewards/SignIn.h"
#include "ui/common/Theme.h"
#include "ui/rewards/sign_in/SevenSignPanel.h"
#include "ui/rewards/sign_in/SevenSignPanelItem.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node SevenSignPanel::Layout() {
    const auto card = [this] { return Make<SevenSignPanelItem>().Bind(FIELD(sevenSignList)); };
    // All days but the last: six copies of one card description, each bound into the list.
    std::vector<Node> firstDays(SignIn::dayCount - 1, card());
    return PopUp(Title().Width(760).Bind(FIELD(title)), {980, 1380}, FIELD(closeBtn),
                 {
                     Text("", Style::body).Top(0).Height(80).FillWidth().Bind(FIELD(hintTxt)),
                     Grid(3, {276, 344}, {24, 40}).Top(100).Children(std::move(firstDays)),
                     card().Centre(0, -424).Size(876, 344),
                 });
}

Node SevenSignPanelItem::Layout() {
    return Box().Children({
        Clickable(Card().Fill())
            .Bind(FIELD(bgBtn))
            .Children({
                Row(40).Centre(0, -20).Bind(FIELD(rewardRow)),
                Text("", Style::label.Sized(40)).Top(24).FillWidth(20, 20).Bind(FIELD(title)),
                SelectFrame().Then(AutoClip(Motion::Blink())).Bind(FIELD(frameImg)),
                Badge("Rewards_Claim")
                    .Width(150)
                    .Bottom(2)
                    .Pivot(0.5f, 0.5f)
                    .Hidden()
                    .Then(AutoClip(Motion::Pulse()))
                    .Bind(FIELD(claimTag)),
            }),
    });
}

Node SignRewardCell::Layout() {
    return Box().Size(232, 224).Children({
        Make<RewardIcon>(156.f).Top(0).Bind(FIELD(icon)),
        Text("", Style::label.Sized(40)).Bottom(4).FillWidth().Bind(FIELD(rewardNumberTxt)),
    });
}

}  // namespace Ember::Game::UINS
