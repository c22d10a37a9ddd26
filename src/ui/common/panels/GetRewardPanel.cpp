/*
 * Shows short floating messages through one panel on the persistent root. ShowTip and ShowGain
 * open the panel and hand it their data straight away; SetData picks icon and wording by currency
 * and floats them on an idle toast.
 */
#include "ui/common/panels/GetRewardPanel.h"

#include "core/panels/UIControlor.h"
#include "localization/Strings.h"
#include "ui/common/Palette.h"
#include "ui/common/panels/Toast.h"

namespace Ember::Game::UINS {
namespace {

void ShowOnPersistentRoot(Currency currency, int amount, std::string_view text) {
    // With no persistent root the message is dropped, as it is when the panel does not open.
    if (!NotDestroyUIControlor::Instance) return;
    if (auto* panel = NotDestroyUIControlor::Instance->OpenUI<GetRewardPanel>()) panel->SetData(currency, amount, text);
}

}  // namespace

void GetRewardPanel::SetData(Currency currency, int getNumber, std::string_view text) {
    const auto gained = [&](std::string_view icon, std::string_view key) {
        IdleToast().Float(icon, Strings::Get(key, getNumber), Theme::Palette::gold);
    };
    switch (currency) {
        case Currency::Gold: return gained("icons/coin", "UI_GetGoldTip");
        case Currency::Dimond: return gained("icons/diamond", "UI_GetDimondTip");
        case Currency::Gift: return gained("icons/gift", "UI_BuyAfricaBigPagTip");
        default: return IdleToast().Float("icons/info", text, Theme::Palette::cream);
    }
}

Toast& GetRewardPanel::IdleToast() {
    for (const Handle<Toast>& toast : tipBgList) {
        // Float hides its toast at the end, so an inactive one is free for reuse.
        if (!toast->Owner().ActiveSelf()) return *toast;
    }
    // Binding appends the new toast to the list, which is why the last entry is the one to return.
    Make<Toast>().Bind(FIELD(tipBgList)).Build(Owner());
    return *tipBgList.back();
}

void ShowTip(std::string_view text) {
    ShowOnPersistentRoot(Currency::None, 0, text);
}

void ShowGain(Currency currency, int amount) {
    ShowOnPersistentRoot(currency, amount, {});
}

}  // namespace Ember::Game::UINS
