/*
 * Runs one card of the role shop. Refill shows it as in use, owned or locked, and a press on the
 * card selects it. The button tries to use the role first and buys it only if that fails, then
 * tells the cards to refresh in either case.
 */
#include "ui/hall/skins/RolePanelItem.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "engine/audio/AudioManager.h"
#include "localization/Strings.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/hall/roles/RolePanelAtrItem.h"
#include "ui/hall/skins/RolePanel.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

bool CostsDiamonds(const RoleData& role) {
    return role.currency == RoleData::CurrencyType::Diamond;
}

// A role with any other currency has no price to pay here, so its button stays hidden while it is
// locked.
bool IsForSale(const RoleData& role) {
    return CostsDiamonds(role) || role.currency == RoleData::CurrencyType::Icon;
}

}  // namespace

void RolePanelItem::Awake() {
    RoleCard::Awake();
    UIExtention::AddListenler(
        bgBtn, [this] { OnBgBtn(); }, ButtonSound::ComfirmSmall);
    UIExtention::AddListenler(applayButton, [this] { OnApplyBtn(); });
}

void RolePanelItem::Refill(bool isUnLock) {
    const bool isUse = isUnLock && Roles::IsInUse(*data);
    title->SetText(data->GetName());
    lockImg->SetActive(!isUnLock);
    useObj->SetActive(isUse);
    applayButton->SetActive(isUnLock ? !isUse : IsForSale(*data));
    // Put back on every refill, because the card may last have shown a price in another colour;
    // ShowPrice sets its own afterwards.
    applayButton->targetImage->SetSprite(Face::teal);
    applayTxt->SetActive(isUnLock);
    coseObj->SetActive(!isUnLock);
    // The button holds both the word and the price, and only one of them is shown.
    if (!isUnLock) ShowPrice();
    if (IsSelected()) Owner().GetInParents<RolePanel>()->desTxt->SetText(data->GetDescribe());
}

void RolePanelItem::ShowPrice() {
    costIcon->SetSprite(CostsDiamonds(*data) ? "icons/diamond" : "icons/coin");
    costTxt->SetNumber(static_cast<long long>(data->price));
    const char* affordable = CostsDiamonds(*data) ? Face::rose : Face::gold;
    // Grey only signals that the price is out of reach. The button still works, and a press leads
    // to the refusal in Buy.
    applayButton->targetImage->SetSprite(Roles::CanAfford(*data) ? affordable : Face::grey);
}

bool RolePanelItem::IsSelected() const {
    return index == RolePanel::SelectIndex;
}

void RolePanelItem::OnBgBtn() {
    // Set before the announcement, as IsSelected compares each card's index with it.
    RolePanel::SelectIndex = index;
    AnnounceSelected();
    Owner().GetInParents<RolePanel>()->desTxt->SetText(CardDescription(*data));
}

void RolePanelItem::OnApplyBtn() {
    if (!Roles::Use(*data)) Buy();
    EventManager::Notice(EventType::RefreshRolePanelItem);
}

void RolePanelItem::Buy() {
    // Payment comes first, and a refusal returns before the role is touched. The tip names the
    // currency that is short.
    if (!Roles::Pay(*data)) {
        Motion::Refuse(applayButton).Play(*this);
        return ShowTip(Strings::Get(CostsDiamonds(*data) ? "UI_DiamondNoEnough" : "UI_GoldNoEnough"));
    }
    Roles::TakeStep(*data);
    BuyLight();
    AudioManager::PlaySound("Claim");
}

Node RolePanelItem::Layout() {
    constexpr float buttonInset = 18, buttonHeight = 96;
    // The caption for a role in use and the button share one place at the bottom, which works
    // because Refill never shows both.
    return Frame({292, 404}, 62, -60,
                 {
                     Text("", Style::heading.Sized(36)).Top(16).Size(250, 50).Bind(FIELD(title)),
                     Icon("icons/lock", 64).TopRight(24, 176).Bind(FIELD(lockImg)),
                     Caption("Role_InUse", Style::label.Sized(38).Colored(Palette::green))
                         .Bottom(buttonInset)
                         .Size(240, buttonHeight)
                         .Bind(FIELD(useObj)),
                     TealButton("UI_Apply")
                         .Bottom(buttonInset)
                         .Size(244, buttonHeight)
                         .Bind(FIELD(applayButton))
                         .Bind(FIELD(applayTxt))
                         .Children({
                             Row(8)
                                 .Fill(12, 8, 12, 22)
                                 .Bind(FIELD(coseObj))
                                 .Children({
                                     Icon("icons/coin", 52).Bind(FIELD(costIcon)),
                                     Fitted(Text("", Style::label.Sized(40))).Bind(FIELD(costTxt)),
                                 }),
                         }),
                 });
}

}  // namespace Ember::Game::UINS
