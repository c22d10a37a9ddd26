/*
 * Runs the equipment page: a list of the pieces found of one type, the details of the selected
 * one, and the style that the panel's button takes from it. SetData fills the list and
 * SetIndexEquip then selects in it, so they are called in that order. The selected index is shared
 * with the cells, which frame themselves by it.
 */
#include "ui/hall/equipment/EquipNode.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "localization/Strings.h"
#include "progression/character/Equipment.h"
#include "ui/common/Palette.h"
#include "ui/hall/develop/RoleDevelopPanel.h"
#include "ui/hall/equipment/EquipItem.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

/// The lit lines take the colours of their tiers' frames.
constexpr std::array desColors{Palette::green, Palette::sky, Color::Hex(0xD3A2FF), Palette::amber};
constexpr Color unlitColor = Color::Hex(0x8F83AD);
constexpr float leastFill = 0.2f;

// Raising is tested first, so it is offered whenever possible, even for a piece that is worn.
FunctionStyle StyleFor(const EquipData& equip) {
    const Equipment::Progress progress = Equipment::ProgressOf(equip);
    if (progress.CanRaise()) return FunctionStyle::RaiseEquip;
    if (!progress.IsOwned()) return FunctionStyle::FindEquip;
    return Equipment::IsWorn(equip) ? FunctionStyle::TakeOffEquip : FunctionStyle::WearEquip;
}

}  // namespace

void EquipNode::Awake() {
    // The rows read the member list itself, which SetData refills before each reload.
    EquipVeItem::Feed(*Scroller, sortEquipData, "equipVeItem");
}

void EquipNode::SetData(EquipData::EquipType equipType) {
    sortEquipData = Equipment::Found(equipType);
    // Rows hold five cells, so 12 pieces take three rows. The selection still belongs to the
    // former list until SetIndexEquip is called.
    Scroller->Reload(EquipVeItem::RowsFor(sortEquipData.size()));
}

void EquipNode::SetIndexEquip(const EquipData* equipData) {
    const auto listed = std::ranges::find(sortEquipData, equipData);
    // A null or unlisted piece falls back to the first entry.
    SetIndexEquip(listed == sortEquipData.end() ? 0 : static_cast<int>(listed - sortEquipData.begin()));
    // Comes after the index has changed, since the cells compare their place with it when redrawn.
    Scroller->ReloadInPlace(Scroller->Count());
}

void EquipNode::SetIndexEquip(int dex) {
    selectIndex = dex;
    const EquipData* equip = GetLocalData();
    selectEquipItem->SetActive(equip != nullptr);
    if (equip) SetDesData(*equip);
    Screen().SetFuncitonbtnStyle(equip ? StyleFor(*equip) : FunctionStyle::FindEquip);
}

const EquipData* EquipNode::GetLocalData() const {
    // Index 0 in an empty list gives null. Only the upper end is checked, so the index must not be
    // negative.
    return selectIndex < std::ssize(sortEquipData) ? sortEquipData[selectIndex] : nullptr;
}

void EquipNode::SetDesData(const EquipData& equipData) {
    const Equipment::Progress progress = Equipment::ProgressOf(equipData);
    selectEquipItem->SetData(&equipData);
    equipName->SetText(equipData.GetName());
    equipDes->SetText(equipData.GetDescription());
    equipUnLockDes->SetText(LocalizedText("", "", equipData.ItemUnLockLocal));
    ShowEffects(equipData, progress.level);

    progressObj->SetActive(!progress.isMax);
    maxTxt->SetActive(progress.isMax);
    if (progress.isMax) return;
    equipNumber->SetText(fmt::format("{}/{}", progress.pieces, progress.cost));
    // A raisable piece fills the bar however many pieces there are. Otherwise 6 of 10 gives 0.6,
    // while 1 of 10 is lifted from 0.1 to 0.2 so that the bar stays visible.
    equipNumberBg->fillAmount =
        progress.CanRaise() ? 1 : std::max(static_cast<float>(progress.pieces) / progress.cost, leastFill);
    equipNumberBg->color = progress.CanRaise() ? Palette::green : Palette::sky;
}

void EquipNode::ShowEffects(const EquipData& equipData, int level) {
    // Level 0 borrows the texts of level 1, and the test of the level below keeps them all unlit.
    const auto& lines = equipData.DesList(level >= 1 && level <= EquipData::tierCount ? level : 1);
    for (size_t i = 0; i < desTxtList.size(); ++i) {
        // Rows beyond the last line are hidden, as the piece shown before may have had more.
        desTxtList[i]->SetActive(i < lines.size());
        desStarList[i]->SetActive(i < lines.size());
        if (i >= lines.size()) continue;
        const bool lit = lines[i].isLight && level > 0;
        desTxtList[i]->SetText(Strings::Get(lines[i].des));
        desTxtList[i]->color = lit ? desColors[i] : unlitColor;
        desStarList[i]->SetSprite(lit ? "icons/star" : "icons/star_dark");
    }
}

}  // namespace Ember::Game::UINS
