/*
 * Adds to the common role card what the role page needs: the check and lock marks, the dimmed look
 * of locked roles, and the press. A press first moves the frame among the cards, then has the page
 * show the role, and last reports the view of a locked role to analytics.
 */
#include "ui/hall/roles/NewRoleItem.h"

#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"
#include "engine/audio/AudioManager.h"
#include "progression/character/Roles.h"
#include "ui/common/Theme.h"
#include "ui/hall/develop/RoleDevelopPanel.h"
#include "ui/hall/roles/RoleNode.h"

namespace Ember::Game::UINS {

using namespace Theme;

void NewRoleItem::Awake() {
    RoleCard::Awake();
    UIExtention::AddListenler(
        bgBtn, [this] { OnBgBtn(); }, ButtonSound::Nono);
}

void NewRoleItem::Refill(bool isUnLock) {
    constexpr float lockedAlpha = 2.f / 3;
    handImg->SetActive(Roles::IsInUse(*data));
    lockImg->SetActive(!isUnLock);
    bgBtn->targetImage->color.a = isUnLock ? 1 : lockedAlpha;
    ShowGreyed(iconImg->Owner(), !isUnLock);
    UIExtention::SetLightInteractable(bgBtn, isUnLock);
}

bool NewRoleItem::IsSelected() const {
    return index == RoleNode::SelectIndex;
}

void NewRoleItem::OnBgBtn() {
    AudioManager::PlaySound("SelectShort");
    AnnounceSelected();
    Owner().GetInParents<RoleNode>()->Select(index);
    TrackSelection();
}

// Closes the previous view before RoleId is overwritten. Going from locked role A to locked role B
// sends a close for A and a show for B; going on to an owned role only closes B and leaves RoleId
// empty. The close is skipped while ClickUnlockRoleName is set.
void NewRoleItem::TrackSelection() const {
    constexpr auto track = BehaviourTrack::Role_UnlockRoleBtn;
    if (!RoleId.empty() && RoleDevelopPanel::ClickUnlockRoleName.empty()) {
        AdAndPurchase::KestrowSDKTrack(track, BehaviourType::Colsed, RoleId);
    }
    RoleId = Roles::IsOwned(*data) ? "" : data->name;
    if (!RoleId.empty()) AdAndPurchase::KestrowSDKTrack(track, BehaviourType::Show, RoleId);
}

Node NewRoleItem::Layout() {
    return Frame({292, 268}, 16, -88,
                 {
                     Icon("icons/check", 68).TopLeft(12, 12).Bind(FIELD(handImg)),
                     Icon("icons/lock", 68).TopLeft(12, 12).Bind(FIELD(lockImg)),
                 });
}

}  // namespace Ember::Game::UINS
