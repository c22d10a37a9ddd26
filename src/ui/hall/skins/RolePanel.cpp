/*
 * Runs the shop of roles. Each SetData sorts the roles, shares that order through GameData and
 * reloads the cards from the same member that Awake gave to the list.
 */
#include "ui/hall/skins/RolePanel.h"

#include "core/data/GameDataSystem.h"
#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "progression/character/Roles.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/skins/RolePanelItem.h"

namespace Ember::Game::UINS {

void RolePanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
    RolePanelVeItem::Feed(*Scroller, roleDatas, "rolePanelVeItem");
}

void RolePanel::Open(ShowType, bool isLast) {
    // Cleared before the cards are filled, since a selected card writes its own text over the
    // general one.
    SelectIndex = -1;
    UIBase::Open(ShowType::PopUp, isLast);
    SetData(false);
    desTxt->SetText(Strings::Get("UI_SkinsPanelDes"));
}

void RolePanel::Close() {
    UIBase::Close();
    ReturnToHall();
}

void RolePanel::SetData(bool isReloadData) {
    roleDatas = Roles::InShopOrder(GameData().GetAllRoleDatasClone());
    GameData().SetRoleOrder(roleDatas);
    Scroller->Reload(RolePanelVeItem::RowsFor(roleDatas.size()), isReloadData ? Scroller->Position() : 0);
}

}  // namespace Ember::Game::UINS
