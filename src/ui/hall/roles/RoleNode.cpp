/*
 * Drives the role page: it feeds the list of roles, keeps the selected index and shows that role's
 * details. Each change of role also sets the action button of the surrounding screen, by ownership
 * and currency. SelectIndex is set before the list reloads, because the cards read it to draw
 * their frames.
 */
#include "ui/hall/roles/RoleNode.h"

#include <algorithm>

#include "core/data/GameDataSystem.h"
#include "ui/hall/develop/RoleDevelopPanel.h"
#include "ui/hall/roles/NewRoleItem.h"
#include "ui/hall/roles/RolePanelAtrItem.h"

namespace Ember::Game::UINS {
namespace {

FunctionStyle StyleFor(const RoleData& role) {
    // Ownership comes first, so the currency of an owned role no longer matters.
    if (Roles::IsOwned(role)) return FunctionStyle::UseRole;
    switch (role.currency) {
        case RoleData::CurrencyType::None: return FunctionStyle::None;
        case RoleData::CurrencyType::Icon: return FunctionStyle::GoldRoleAdvert;
        default: return FunctionStyle::DimondRoleAdvert;
    }
}

}  // namespace

void RoleNode::Awake() {
    NewRoleVeItem::Feed(*scroller, roleDatas, "rolePanelVeItem");
}

void RoleNode::SetData() {
    roleDatas = GameData().GetAllRoleDatasClone();
    SelectIndex = 0;
    scroller->Reload(NewRoleVeItem::RowsFor(roleDatas.size()));
    SetDesData(GetLoaclData());
}

void RoleNode::Select(int index) {
    SelectIndex = index;
    SetDesData(GetLoaclData());
    // Must follow SetDesData, which writes the plain description into the same label.
    roleDesTxt->SetText(CardDescription(GetLoaclData()));
}

void RoleNode::SkipRole(const RoleData* roleData) {
    const auto listed = std::ranges::find(roleDatas, roleData);
    if (listed == roleDatas.end()) return;
    SelectIndex = static_cast<int>(listed - roleDatas.begin());
    SetDesData(*roleData);
    // Refills the cards so that the frame moves to the new index. The jump is by row: with three
    // columns, index 7 is in row 2.
    scroller->ReloadInPlace(scroller->Count());
    scroller->JumpTo(SelectIndex / NewRoleVeItem::columns, 0.5f);
}

void RoleNode::SetDesData(const RoleData& roleData) {
    icon->sprite = roleData.icon;
    roleNameTxt->SetText(roleData.GetName());
    roleDesTxt->SetText(roleData.GetDescribe());
    RolePanelAtrItem::ShowBonuses(roleData, {atrItem1, atrItem2, atrItem3});
    Screen().SetFuncitonbtnStyle(StyleFor(roleData), Roles::StepsLeft(roleData));
}

}  // namespace Ember::Game::UINS
