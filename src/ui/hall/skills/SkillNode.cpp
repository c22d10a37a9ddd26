/*
 * Runs the skill page. SetData fetches and sorts the skills, and SetSelect then shows one of them
 * and sets the action button to match its state. The selection is an index into the sorted list,
 * so after a new sort it may point at another skill until one is selected again.
 */
#include "ui/hall/skills/SkillNode.h"

#include <algorithm>

#include "progression/character/SkillSlots.h"
#include "ui/hall/develop/RoleDevelopPanel.h"
#include "ui/hall/skills/SkillItem.h"

namespace Ember::Game::UINS {
namespace {

FunctionStyle StyleFor(const ItemData* skill) {
    // No skill at all is treated like one not owned, so the button has a style even with an empty
    // list.
    if (!skill || !SkillSlots::IsOwned(*skill)) return FunctionStyle::FindSkill;
    return SkillSlots::IsEquipped(*skill) ? FunctionStyle::TakeOffSkill : FunctionStyle::EquipSkill;
}

}  // namespace

void SkillNode::Awake() {
    SkillVeItem::Feed(*scroller, sortSkillDatas, "skillVeItem");
}

void SkillNode::SetData() {
    sortSkillDatas = SkillSlots::InShownOrder();
    scroller->ReloadInPlace(SkillVeItem::RowsFor(sortSkillDatas.size()));
}

void SkillNode::SetSelect(const ItemData* itemdata) {
    const auto listed = std::ranges::find(sortSkillDatas, itemdata);
    SetSelect(listed == sortSkillDatas.end() ? 0 : static_cast<int>(listed - sortSkillDatas.begin()));
    // The selection came from outside the list, with no cell pressed to move the frame, so the
    // cells are refilled to draw it.
    scroller->ReloadInPlace(scroller->Count());
}

void SkillNode::SetSelect(int dex) {
    selectIndex = dex;
    const ItemData* skill = GetLocalData();
    if (skill) SetDesData(*skill);
    Screen().SetFuncitonbtnStyle(StyleFor(skill));
}

const ItemData* SkillNode::GetLocalData() const {
    // Covers an empty list and an index left over from a longer one. The index must not be
    // negative.
    return selectIndex < std::ssize(sortSkillDatas) ? sortSkillDatas[selectIndex] : nullptr;
}

void SkillNode::SetDesData(const ItemData& itemData) {
    skillItem->SetData(&itemData);
    skillName->SetText(itemData.GetName());
    skillDes->SetText(itemData.GetDescription());
    SkillUnLockDes->SetText(LocalizedText("", "", itemData.itemUnLockLoacal));
}

}  // namespace Ember::Game::UINS
