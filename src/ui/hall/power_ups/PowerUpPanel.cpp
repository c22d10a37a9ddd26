/*
 * Runs the power-up page: it lists the power-ups, shows the selected one in detail, and buys
 * levels or refunds them. A press in the list comes back as an event that moves the selection, and
 * a change of gold redraws list and details together. The steps of the tutorial are reported to
 * the guide along the way.
 */
#include "ui/hall/power_ups/PowerUpPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "engine/audio/AudioManager.h"
#include "localization/Strings.h"
#include "progression/PowerUps.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/power_ups/PowerUpItem.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

constexpr int columns = PowerUpVeItem::columns;
/// The one that the tutorial has the player buy.
constexpr RolePropertyType taughtStat = RolePropertyType::Power;

}  // namespace

void PowerUpPanel::Awake() {
    UIExtention::AddListenler(upBtn, [this] { OnUpBtn(); });
    UIExtention::AddListenler(refreshBtn, [this] { OnRefreshBtn(); });
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
    list->SetFiller<PowerUpVeItem>(
        [this](PowerUpVeItem& row, int index) { row.SetData(allPropertyDatas, index, SelectItemIndex); });
    EventManager::AddEvent<int>(EventType::PowerUpSelectInfo, *this, [this](int index) { OnSelected(index); });
    // The shop can be opened over this page.
    EventManager::AddEvent(EventType::RefreshMainGold, *this, [this] {
        if (IsShown()) SetData(/*isReloadData=*/true);
    });
}

void PowerUpPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUp, isLast);
    // The records must be in place before SetData, which sizes the list from them and reads the
    // selected one.
    allPropertyDatas = PowerUps::InShownOrder();
    SelectItemIndex = 0;
    SetData(/*isReloadData=*/false);
}

void PowerUpPanel::OpenEvent() {
    // If the stat is not listed, the index equals the size of the list, for which CellAt gives
    // null, and the guide is not called.
    const auto taught = std::ranges::find(allPropertyDatas, taughtStat, &PropertyData::propertyType);
    if (const PowerUpItem* cell = CellAt(static_cast<int>(taught - allPropertyDatas.begin()))) {
        GameGuideManager::Instance().HallSelectAtrBtn(cell->Owner());
    }
}

void PowerUpPanel::Close() {
    if (GameGuideManager::Instance().HallCloseAtrPanel()) HallFrame().PopUpSevenSignPanel();
    UIBase::Close();
    ReturnToHall();
}

// Index 6 is column 2 of row 1. The list gives no row while that one is out of sight, so callers
// must check for null.
PowerUpItem* PowerUpPanel::CellAt(int index) const {
    const SceneObject* row = index < std::ssize(allPropertyDatas) ? list->CellAt(index / columns) : nullptr;
    return row ? row->Get<PowerUpVeItem>()->powerUpItemArray[index % columns].Get() : nullptr;
}

void PowerUpPanel::SetData(bool isReloadData) {
    // Rounds up so that a part-filled last row counts: 10 power-ups make 3 rows, 8 make 2.
    const size_t rows = (allPropertyDatas.size() + columns - 1) / columns;
    list->Reload(rows, isReloadData ? list->Position() : 0);
    SetUpLevelBtnData(SelectItemIndex);
}

// Also the redraw of the details after a purchase or refund, so it sets everything that depends on
// level or gold. The index must be within the list, as Selected throws otherwise. The price is
// written even at the maximum, where the button that carries it is hidden.
void PowerUpPanel::SetUpLevelBtnData(int index) {
    SelectItemIndex = index;
    const PropertyData& powerUp = Selected();
    skillIcon->sprite = powerUp.icon;
    skillNameTxt->SetText(powerUp.GetName());
    skillLevelTxt->SetText(fmt::format("{}/{}", PowerUps::LevelOf(powerUp), powerUp.maxLevel));
    skillDesTxt->SetText(powerUp.GetDescription());
    maxObj->SetActive(PowerUps::IsMaxed(powerUp));
    upBtn->SetActive(!PowerUps::IsMaxed(powerUp));
    upNumberTxt->SetNumber(PowerUps::PriceOf(powerUp));
    upNumberTxt->color = PowerUps::CanBuy(powerUp) ? Palette::cream : Palette::red;
}

void PowerUpPanel::OnSelected(int index) {
    SetUpLevelBtnData(index);
    Motion::Punch(skillIcon).Play(*this);
    if (Selected().propertyType == taughtStat) GameGuideManager::Instance().HallSelectUpAtrBtn(upBtn->Owner());
}

void PowerUpPanel::OnUpBtn() {
    if (PowerUps::IsMaxed(Selected())) return;
    // The change of gold redraws the page.
    if (PowerUps::Buy(Selected())) {
        AudioManager::PlaySound("Buff_Pick");
        Motion::Punch(skillIcon).With(Motion::Punch(skillLevelTxt)).Play(*this);
        // Has to follow the purchase: the redraw has lit the new pip by now, and SetAnimLevel
        // darkens it again for the star. A cell scrolled out of sight gets no star.
        if (PowerUpItem* cell = CellAt(SelectItemIndex)) cell->SetAnimLevel();
    } else {
        AudioManager::PlaySound("Denied");
        Motion::Refuse(upBtn).Play(*this);
        ShowTip(Strings::Get("UI_GoldNoEnough"));
    }
    // Reached after a refused purchase as well as a successful one, but not when the power-up is
    // at its maximum.
    GameGuideManager::Instance().HallOnUpAtrnBtn(closeBtn->Owner());
}

void PowerUpPanel::OnRefreshBtn() {
    // Nothing is announced when there was nothing to pay back.
    if (const int paidBack = PowerUps::Refund(); paidBack > 0) ShowGain(Currency::Gold, paidBack);
}

}  // namespace Ember::Game::UINS
