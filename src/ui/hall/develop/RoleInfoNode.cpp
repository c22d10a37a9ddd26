/*
 * Shows the hero with the worn equipment and skills, and turns presses on them into a choice of
 * page. A press first goes through ShowPage, which clears the former selection and the lock
 * banner; then the page is filled, and the banner returns if there is nothing to choose or the
 * slot is closed. What the slots show is read afresh from Roles, Equipment and SkillSlots on each
 * refresh, so only the selection is kept here.
 */
#include "ui/hall/develop/RoleInfoNode.h"

#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "progression/character/Equipment.h"
#include "progression/character/Roles.h"
#include "progression/character/SkillSlots.h"
#include "ui/common/Theme.h"
#include "ui/hall/AttributeNode.h"
#include "ui/hall/develop/RoleDevelopPanel.h"
#include "ui/hall/equipment/EquipItem.h"
#include "ui/hall/equipment/EquipNode.h"
#include "ui/hall/roles/RoleNode.h"
#include "ui/hall/skills/SkillItem.h"
#include "ui/hall/skills/SkillNode.h"

namespace Ember::Game::UINS {
namespace {

/// How each skill slot comes to be of use.
constexpr std::array<std::string_view, SkillSlots::count> slotWayKeys{"UI_SkillLockWay", "UI_SkillLockWay1",
                                                                      "UI_SkillLockWay2"};

}  // namespace

void RoleInfoNode::Awake() {
    UIExtention::AddListenler(changeRoleSkinBtn, [this] { OnChangeSkin(); });
    UIExtention::AddListenler(attributeBtn, [this] { attributeNode->Open(); });
    // The type and the slot number are captured by value, since the loop variables are gone by the
    // time of a press.
    for (EquipItem* slot : EquipSlots()) slot->BtnAc = [this, type = slot->equipTye] { OnEquipNode(type); };
    for (int slot = 0; slot < SkillSlots::count; ++slot) skillItem[slot]->btnAc = [this, slot] { OnSkillBtn(slot); };
}

void RoleInfoNode::Init() {
    attributeNode->SetActive(false);
    OnChangeSkin();
}

void RoleInfoNode::SetData() {
    SetDataEquip();
    SetDataSkin();
    SetDataSkill();
}

void RoleInfoNode::SetDataSkin() {
    // The red dot is set before the test for a role, so it stays right even when none is in use.
    roleRedPoint->SetActive(Roles::HasAffordable());
    const RoleData* role = Roles::InUse();
    if (!role) return;
    roleIcon->sprite = role->icon;
    const Sprite* figure = Sprite::Find("figures/" + role->name);
    // A role without a figure of its own stands there as its icon.
    roleFigure->sprite = figure ? figure : role->icon;
}

void RoleInfoNode::SetDataEquip() {
    for (EquipItem* slot : EquipSlots()) {
        slot->SetData(Equipment::Worn(slot->equipTye));
        // The mark speaks for the whole type, not the worn piece: an empty ring slot carries it
        // too if some ring can be raised.
        slot->SetUp(Equipment::HasRaisable(slot->equipTye));
    }
}

void RoleInfoNode::SetDataSkill() {
    for (int slot = 0; slot < SkillSlots::count; ++slot) {
        // A skill in the slot is looked for first, so a slot is drawn as empty or locked only when
        // it holds none.
        if (const ItemData* skill = SkillSlots::SkillIn(slot)) {
            skillItem[slot]->SetData(skill);
        } else if (SkillSlots::IsOpen(slot)) {
            skillItem[slot]->SetNull();
        } else {
            skillItem[slot]->SetLock();
        }
    }
}

void RoleInfoNode::OnChangeSkin() {
    RoleNode& page = *Screen().roleNode;
    ShowPage(page, nullptr);
    page.SetData();
}

void RoleInfoNode::OnEquipNode(EquipData::EquipType equipType) {
    EquipNode& page = *Screen().equipNode;
    ShowPage(page, EquipSlots().at(static_cast<size_t>(equipType)));
    page.SetData(equipType);
    // Must follow SetData, because the piece is looked up in the new list. With nothing worn the
    // first piece is selected, so no selection is left only if the list is empty, and then the
    // banner shows.
    page.SetIndexEquip(Equipment::Worn(equipType));
    if (!page.GetLocalData()) ShowLock("UI_EquipLockDes", "UI_EquipLockWay");
}

void RoleInfoNode::OnSkillBtn(int btnIndex) {
    SkillNode& page = *Screen().skillNode;
    ShowPage(page, skillItem.at(btnIndex).Get());
    // Set after ShowPage, which resets it to -1.
    selectSkillIndex = btnIndex;
    page.SetData();

    // The first slot is open from the start, but of no use until there is a skill for it.
    const bool usable = btnIndex == 0 ? SkillSlots::OwnsAny() : SkillSlots::IsOpen(btnIndex);
    const bool forSale = !usable && btnIndex == SkillSlots::slotForSale;
    // For the slot on sale no skill is selected, as the button is to sell the slot. For other
    // closed slots the style set at the end replaces the one chosen for the selection.
    if (!forSale) page.SetSelect(SkillSlots::SkillIn(btnIndex));
    if (usable) return;
    ShowLock("UI_SkillLockDes", slotWayKeys.at(btnIndex));
    Screen().SetFuncitonbtnStyle(forSale ? FunctionStyle::BuySkillSlot : FunctionStyle::FindSkill,
                                 SkillSlots::slotPrice);
}

void RoleInfoNode::Cheer() {
    Tween::MoveY(roleFigure, {0, 48, 0}, 0.35f).Unscaled().Play(*this);
    // The role page selects no slot, so there only the hero hops.
    if (selectedSlot) Theme::Motion::Punch(selectedSlot).Play(*this);
}

void RoleInfoNode::ShowPage(const Component& page, Component* slot) {
    const RoleDevelopPanel& screen = Screen();
    const std::array<Component*, 3> pages{screen.roleNode.Get(), screen.equipNode.Get(), screen.skillNode.Get()};
    // Pages and slots are compared by address. A null slot matches none, which leaves all of them
    // without a frame.
    for (Component* each : pages) each->SetActive(each == &page);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the layout binds all four slots
    for (EquipItem* each : EquipSlots()) each->SetFrame(each == slot);
    for (const Handle<SkillItem>& each : skillItem) each->SetFrame(each.Get() == slot);
    selectedSlot = slot;
    selectSkillIndex = -1;
    unLockNode->SetActive(false);
}

void RoleInfoNode::ShowLock(std::string_view desKey, std::string_view wayKey) {
    unlockNodeDes->SetText(Strings::Get(desKey));
    unlockNodeWay->SetText(Strings::Get(wayKey));
    unLockNode->SetActive(true);
}

/// In the order of their types.
std::array<EquipItem*, 4> RoleInfoNode::EquipSlots() const {
    // OnEquipNode uses the type's value as an index here, so another order would frame the wrong
    // slot.
    return {equipRing.Get(), equipBracelet.Get(), equipNecklace.Get(), equipHeadRing.Get()};
}

}  // namespace Ember::Game::UINS
