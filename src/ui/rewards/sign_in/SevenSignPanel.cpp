/*
 * Shows the sign-in week and keeps its cards in step with the save. Open fills everything and then
 * plays the cards in; a card that has been claimed calls SetData again, which renews the progress,
 * the hint and all the cards.
 */
#include "ui/rewards/sign_in/SevenSignPanel.h"

#include "core/data/GameDataSystem.h"
#include "core/panels/UIExtention.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "localization/Strings.h"
#include "progression/rewards/SignIn.h"
#include "ui/common/Theme.h"
#include "ui/hall/HallNavigation.h"
#include "ui/rewards/sign_in/SevenSignPanelItem.h"

namespace Ember::Game::UINS {
namespace {

std::string_view HintKey() {
    if (SignIn::HasClaimable()) return "SignIn_Today";
    // Nothing is claimable at this point, so either days remain for later or the week is complete.
    return SaveNS::PlayerData().sevenSignDay < SignIn::dayCount ? "SignIn_Tomorrow" : "SignIn_Done";
}

}  // namespace

void SevenSignPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void SevenSignPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
    SetData();
    float delay = 0;
    // The delay grows before use: the first card waits 0.04, the seventh 0.28.
    for (const auto& card : sevenSignList) Theme::Motion::PopIn(card, delay += 0.04f).Play(*this);
}

void SevenSignPanel::Close() {
    // Updates the hall's sign-in button, since a claim may have changed what it should show.
    Hall().SetSignBtn();
    UIBase::Close();
}

void SevenSignPanel::SetData() {
    const std::string claimed = fmt::format("{}/{}", SaveNS::PlayerData().sevenSignDay, SignIn::dayCount);
    title->SetText(Strings::Get("UI_SevenSign", claimed));
    hintTxt->SetText(Strings::Get(HintKey()));

    const auto& days = GameData().GetSeventSignDictionary();
    // Cards and records are paired by position, so a table of another length fills no card; the
    // title and hint are already set.
    if (days.size() != sevenSignList.size()) return Log::Error("7日签到配置有问题，不是7个");
    for (int day = 1; const auto& card : sevenSignList) {
        // Days are counted from 1. The count advances even when a record is missing, so later
        // cards keep their own day.
        if (const SevenSignData* record = days.Find(day++)) card->SetData(*record);
    }
}

}  // namespace Ember::Game::UINS
