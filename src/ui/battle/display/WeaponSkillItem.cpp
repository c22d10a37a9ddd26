/*
 * Draws a slot for an item, power-up or buff, and lines such slots up in a row. The SetData
 * overloads all go through Fill and the two empty states through Clear; both leave the frame to
 * SetBgColor. ItemRow filters the held items and fills its pooled slots from the front.
 */
#include "ui/battle/display/WeaponSkillItem.h"

#include <algorithm>

#include "core/data/BattleRecords.h"
#include "core/data/HallRecords.h"
#include "core/data/ItemData.h"
#include "core/panels/ItemPool.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

constexpr float emptyAlpha = 0.45f;

std::string_view FrameOf(WeaponSkillItem::Rank rank) {
    using enum WeaponSkillItem::Rank;
    switch (rank) {
        case Weapon: return "ui/slot_teal";
        case Gold: return "ui/slot_gold";
        case Skill: return "ui/slot_rose";
        case Buff: return "ui/slot_tier1";
        // Empty and NoData share this frame; SetBgColor tells them apart by a fainter frame or a
        // minus sign.
        default: return "ui/slot";
    }
}

}  // namespace

Node WeaponSkillItem::Layout() {
    // A slot of 110 gets a level of 35.2, while one of 80 would get 25.6 and is held at 28 to stay
    // readable.
    const float levelSize = std::max(28.f, size * 0.32f);
    return Slot(size)
        .Bind(FIELD(bgImg))
        .Then(Clip("Gain", Motion::Punch()))
        .Children({
            SlotIcon().Bind(FIELD(iconImg)),
            Icon("icons/minus", size * 0.4f).Tint(Palette::muted).Hidden().Bind(FIELD(nullImg)),
            Text("", Style::label.Sized(levelSize).Right())
                .Size(size * 0.8f, levelSize * 1.3f)
                .BottomRight(size * 0.05f, -2)
                .Bind(FIELD(numberTxt)),
        });
}

void WeaponSkillItem::SetData(const ItemData& data, int level, bool isInit) {
    Fill(data.isWeapon ? Rank::Weapon : Rank::Skill, data.sprite, level, !data.nextItem);
    // Has to follow Fill, which turns the number on.
    numberTxt->SetActive(!isInit);
}

void WeaponSkillItem::SetData(const PropertyData& data, int level) {
    Fill(Rank::Weapon, data.icon, level, level >= data.maxLevel);
}

void WeaponSkillItem::SetData(const BuffData& data, int value) {
    Fill(Rank::Buff, data.icon, value, false);
}

void WeaponSkillItem::Fill(Rank rank, const Sprite* icon, int number, bool ismax) {
    // Compares with what the slot last held, so it must run before the new values are written.
    // Clear only hides the icon and number, so the same item put back at the same level doesn't
    // punch.
    if (iconImg->sprite != icon || numberTxt->GetText() != std::to_string(number))
        Owner().Get<Animator>()->Play("Gain");
    SetBgColor(rank);
    iconImg->sprite = icon;
    iconImg->SetActive(icon != nullptr);
    numberTxt->SetActive(true);
    numberTxt->SetNumber(number);
    SetNumberColor(ismax);
}

void WeaponSkillItem::Clear(Rank rank) {
    SetBgColor(rank);
    iconImg->SetActive(false);
    numberTxt->SetActive(false);
}

void WeaponSkillItem::SetBgColor(Rank rank) {
    bgImg->SetSprite(FrameOf(rank));
    bgImg->color.a = rank == Rank::Empty ? emptyAlpha : 1;
    nullImg->SetActive(rank == Rank::NoData);
}

void WeaponSkillItem::SetNumberColor(bool ismax) {
    numberTxt->color = ismax ? Palette::gold : Palette::cream;
}

Node ItemRow::Layout() {
    return Grid(slotsInLine, Vec2(slotSize), Vec2(gap));
}

void ItemRow::Show(const OwnedItems& items, FunctionRef<bool(const ItemData&)> belongs) {
    std::vector<const ItemData*> shown;
    for (const OwnedItem& owned : items) {
        if (!owned.item->isHiddenItem && belongs(*owned.item)) shown.push_back(owned.item);
    }
    // Four items make six slots, two of them empty; eight make eight, and the second line isn't
    // padded.
    UIHelper::SetPool(slots, std::max<size_t>(slotsInLine, shown.size()), Owner(), Make<WeaponSkillItem>(slotSize));
    for (size_t i = 0; i < slots.size(); ++i) {
        i < shown.size() ? slots[i]->SetData(*shown[i], shown[i]->Level, false) : slots[i]->SetNull();
    }
}

}  // namespace Ember::Game::UINS
