/*
 * Fills a table of chest odds with one row for each pairing of tier and equipment. Awake takes the
 * equipment and gives the list its filler; Open asks for tiers times equipment rows, and each
 * row's index then yields both its entry and its tier.
 */
#include "ui/rewards/shop/BoxOpenDesPanel.h"

#include <numeric>

#include <fmt/format.h>

#include "core/data/GameDataSystem.h"
#include "core/panels/UIExtention.h"
#include "progression/EquipChests.h"
#include "ui/common/Palette.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;
using UIHelper::equipChestWeight;

constexpr std::array<Color, equipChestWeight.size()> txtColor{Palette::green, Palette::sky, Palette::rose,
                                                              Palette::amber};
constexpr int totalWeight = std::accumulate(equipChestWeight.begin(), equipChestWeight.end(), 0);

}  // namespace

void BoxOpenDesPanelItem::SetData(const EquipData& equipData, int number, int count) {
    // Rows run tier by tier: with 10 entries, row 23 is tier 2 and, by the filler's remainder,
    // entry 3.
    const int tier = number / count;
    stripe->SetActive(number % 2 == 0);
    iconImg->sprite = equipData.sprite;
    nameTxt->SetText(equipData.GetName());
    nameTxt->color = txtColor.at(tier);
    numberTxt->SetNumber(UIHelper::equipFrameNumber.at(tier));
    // A tier's share is split evenly among its entries: weight 30 of 100 over 10 entries gives
    // 3.0000%. The 100.0 keeps the division out of integers.
    proTxt->SetText(fmt::format("{:.4f}%", 100.0 * equipChestWeight.at(tier) / totalWeight / count));
}

void BoxOpenDesPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
    equipment = GameData().GetEquipDatasNoFrame().Values();
    scrollor->SetFiller<BoxOpenDesPanelItem>([this](BoxOpenDesPanelItem& row, int index) {
        const int count = static_cast<int>(equipment.size());
        row.SetData(*equipment[index % count], index, count);
    });
}

void BoxOpenDesPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
    scrollor->Reload(equipChestWeight.size() * equipment.size());
}

}  // namespace Ember::Game::UINS
