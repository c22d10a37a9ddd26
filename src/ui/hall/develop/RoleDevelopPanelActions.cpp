/*
 * Carries out what the panel's one action button does. An action reads the selection from its page
 * when pressed, has Roles, Equipment or SkillSlots make the change, then redraws the summary and
 * the page and reports with a tip and a sound. Where the change can be refused, the refusal is
 * checked before anything is redrawn. Role unlocks by advert, gold or diamonds all end in Welcome,
 * and GoFind leads to the source of whatever the player still lacks.
 */
#include "core/events/EventManager.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "localization/Strings.h"
#include "progression/character/Equipment.h"
#include "progression/character/Roles.h"
#include "progression/character/SkillSlots.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/develop/RoleDevelopPanel.h"
#include "ui/hall/develop/RoleInfoNode.h"
#include "ui/hall/equipment/EquipNode.h"
#include "ui/hall/roles/NewRoleItem.h"
#include "ui/hall/roles/RoleNode.h"
#include "ui/hall/skills/SkillNode.h"
#include "ui/hall/stages/EndlessPanel.h"
#include "ui/hall/stages/StageSelectPanel.h"
#include "ui/rewards/sign_in/SevenSignPanel.h"

namespace Ember::Game::UINS {
namespace {

constexpr std::string_view confirmSound = "Button-ComfirmBig";
constexpr std::string_view takeOffSound = "Button-CancelClose";
constexpr std::string_view refusalSound = "Denied";

/// The slot that the sign-in week opens.
constexpr int signInSlot = 1;

// Returns void, so that an action can report and leave in one statement, as in "return
// Report(...)".
void Report(std::string_view message, std::string_view sound = confirmSound) {
    ShowTip(message);
    AudioManager::PlaySound(sound);
}

}  // namespace

// Roles

void RoleDevelopPanel::UseRoleSkin() {
    const RoleData& role = roleNode->GetLoaclData();
    if (!Roles::Use(role)) return;
    RefreshRole(role);
    RoleInfoNodeNode->Cheer();
    Report(Strings::Get("UI_EquipSkinSuccess", role.GetName()));
}

void RoleDevelopPanel::UnlockRoleByPlayVideo() {
    ClickUnlockRoleName = NewRoleItem::RoleId;
    // The role is fixed when the advert is asked for, so selecting another one meanwhile does not
    // move the step to it. The handle is tested because the panel may be gone by the time the
    // advert ends.
    const auto watched = [self = Handle<RoleDevelopPanel>(*this), role = &roleNode->GetLoaclData()] {
        if (self) self->PlayVideoComplete(*role);
    };
    AdAndPurchase::PlayeRewardAd(BehaviourTrack::Role_UnlockRoleBtn, watched, {}, NewRoleItem::RoleId);
}

void RoleDevelopPanel::PlayVideoComplete(const RoleData& role) {
    // TakeStep is true once this advert completes the role; until then the tip tells how many are
    // still to be watched.
    if (Roles::TakeStep(role)) return Welcome(role);
    RefreshRole(role);
    Report(Strings::Get("Role_AdvertsLeft", Roles::StepsLeft(role)));
}

void RoleDevelopPanel::UnLockRoleByGold(int gold) {
    // The balance takes a signed change, so a price of 500 is passed as -500. Payment has been
    // made or refused before FinishPurchase runs.
    FinishPurchase(SaveNS::SaveManager::Instance().TryChangeGolds(-gold), "UI_GoldNoEnough");
}

void RoleDevelopPanel::UnLockRoleByDimond(int dimond) {
    FinishPurchase(SaveNS::SaveManager::Instance().TryChangeDimonds(-dimond), "UI_DiamondNoEnough");
}

void RoleDevelopPanel::FinishPurchase(bool paid, std::string_view refusalKey) {
    if (!paid) return Report(Strings::Get(refusalKey));
    const RoleData& role = roleNode->GetLoaclData();
    Roles::Unlock(role);
    Welcome(role);
}

void RoleDevelopPanel::Welcome(const RoleData& role) {
    // Nothing here unlocks the role, so callers must have done that first. The reward comes before
    // the refresh because RefreshRole redraws the equipment and skill slots too, which would
    // otherwise show the state from before it.
    Roles::GrantReward(role);
    RefreshRole(role);
    Report(Strings::Get("UI_UnlockSuccess"));
}

void RoleDevelopPanel::RefreshRole(const RoleData& role) {
    EventManager::Notice(EventType::RefreshRolePanelItem);
    RoleInfoNodeNode->SetData();
    roleNode->SetDesData(role);
}

// Equipment

void RoleDevelopPanel::GoUnlockEquip() {
    const EquipData* equip = equipNode->GetLocalData();
    // Nothing is selected when the list for this type is empty, and then the way to a first piece
    // is a fight.
    if (!equip) return GoFind(UnLockWayType::Fight);
    GoFind(equip->unlockWay, equip->roleData);
}

void RoleDevelopPanel::UpLevelEquip() {
    // The selection can be dereferenced because EquipNode offers raising, wearing and taking off
    // only for a selected piece; without one it sets FindEquip.
    const EquipData& equip = *equipNode->GetLocalData();
    if (!Equipment::Raise(equip)) return;
    RefreshEquip(equip);
    // Sent after the level has gone up, since the cells choose the colour of their flash from the
    // level they read at that moment.
    EventManager::Notice(EventType::EquipUpPartic, equip.ID());
    Report(Strings::Get("UI_UpLevelSuccess"), "EquipLevelUp");
}

void RoleDevelopPanel::UseEquip() {
    const EquipData& equip = *equipNode->GetLocalData();
    if (!Equipment::Wear(equip)) return;
    RefreshEquip(equip);
    RoleInfoNodeNode->Cheer();
    Report(Strings::Get("UI_EquipEquipSuccess", equip.GetName()));
}

void RoleDevelopPanel::DischargeEquip() {
    const EquipData& equip = *equipNode->GetLocalData();
    Equipment::TakeOff(equip);
    RefreshEquip(equip);
    Report(Strings::Get("UI_DisChargeEqup", equip.GetName()), takeOffSound);
}

void RoleDevelopPanel::RefreshEquip(const EquipData& equip) {
    RoleInfoNodeNode->SetDataEquip();
    // Finds the piece in the list again, which also renews its details and the button's style, so
    // a piece just worn now offers to be taken off.
    equipNode->SetIndexEquip(&equip);
    EventManager::Notice(EventType::RefreshOneEquip, equip.ID());
}

// Skills

void RoleDevelopPanel::UnLockSkill() {
    const int slot = RoleInfoNodeNode->SelectedSkillSlot();
    const ItemData* skill = skillNode->GetLocalData();
    // The skill is worth looking for only if the slot could hold it; otherwise the slot itself is
    // what is missing. Slot 0 with no skill owned leads to a fight, and a closed slot 1 to the
    // sign-in week.
    if (skill && SkillSlots::OwnsAny() && SkillSlots::IsOpen(slot)) return GoFind(skill->unLockWay, skill->roleData);
    GoFind(slot == signInSlot ? UnLockWayType::SevenSign : UnLockWayType::Fight);
}

void RoleDevelopPanel::EquipSkill() {
    const ItemData& skill = *skillNode->GetLocalData();
    if (!SkillSlots::Equip(RoleInfoNodeNode->SelectedSkillSlot(), skill)) {
        return Report(Strings::Get("UI_SkillPosLock"), refusalSound);
    }
    RefreshSkill(skill);
    RoleInfoNodeNode->Cheer();
    Report(Strings::Get("UI_EquipSkillSuccess", skill.GetName()));
}

void RoleDevelopPanel::DisChargeSkill() {
    const ItemData& skill = *skillNode->GetLocalData();
    SkillSlots::TakeOff(skill);
    RefreshSkill(skill);
    Report(Strings::Get("UI_DisChargeSkill", skill.GetName()), takeOffSound);
}

void RoleDevelopPanel::OnBuySkillPosTreeBtn() {
    // A further press after the slot has opened must not pay for it again.
    if (SkillSlots::IsOpen(SkillSlots::slotForSale)) return;
    if (!SkillSlots::BuySlot()) {
        Theme::Motion::Refuse(functionBtn).Play(*this);
        return Report(Strings::Get("UI_DiamondNoEnough"), refusalSound);
    }
    RoleInfoNodeNode->SetDataSkill();
    // Selects the slot anew, now as an open one, which takes away the lock banner and the offer to
    // buy. Cheer follows because it swells the slot selected here.
    RoleInfoNodeNode->OnSkillBtn(SkillSlots::slotForSale);
    RoleInfoNodeNode->Cheer();
    Report(Strings::Get("Role_Opened", Strings::Get("UI_SkillPos")), "Claim");
    AdAndPurchase::Track("BuySkillPos");
}

void RoleDevelopPanel::RefreshSkill(const ItemData& skill) {
    RoleInfoNodeNode->SetDataSkill();
    skillNode->SetSelect(&skill);
}

// Leaving for what the player lacks

void RoleDevelopPanel::GoFind(UnLockWayType way, const RoleData* role) {
    AudioManager::PlaySound(confirmSound);
    if (way == UnLockWayType::None) return;
    // A role is found on this same panel, so it stays open. The role page is shown and filled
    // before it is told to skip to the role.
    if (way == UnLockWayType::Skin) {
        RoleInfoNodeNode->OnChangeSkin();
        return roleNode->SkipRole(role);
    }
    Close();
    if (way == UnLockWayType::Fight) {
        LeaveFor<StageSelectPanel>();
    } else if (way == UnLockWayType::SevenSign) {
        OpenOver<SevenSignPanel>();
    } else if (way == UnLockWayType::EndlessFight && SaveNS::PlayerData().isUnlockEndlessMode) {
        LeaveFor<EndlessPanel>();
    } else {
        HallFrame().OnArchiveBtn_DROSSEL();  // Endless mode, too, is opened by an achievement.
    }
}

}  // namespace Ember::Game::UINS
