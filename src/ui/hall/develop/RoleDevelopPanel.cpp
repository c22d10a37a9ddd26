/*
 * Runs the role development screen and the one function button that its parts share.
 * SetFuncitonbtnStyle turns a style into a look, shows the matching content and stores the action
 * that the next press will run. The screen also takes over from the hall's frame: OpenEvent hides
 * it and Close brings it back. Gold and diamonds are drawn on opening and again on their refresh
 * events.
 */
#include "ui/hall/develop/RoleDevelopPanel.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"
#include "localization/Strings.h"
#include "ui/common/Theme.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/develop/RoleInfoNode.h"

namespace Ember::Game::UINS {

using namespace Theme;

struct RoleDevelopPanel::FunctionLook {
    enum Content { Caption, Price, Advert };

    Content content = Caption;
    std::string_view subject;  ///< The key of the text, or for a price the currency's icon.
    std::string_view face = Face::gold;
    // Null where a press has nothing to run.
    Action action = nullptr;
};

RoleDevelopPanel::FunctionLook RoleDevelopPanel::LookOf(FunctionStyle style) {
    using enum FunctionStyle;
    using enum FunctionLook::Content;
    using Self = RoleDevelopPanel;
    switch (style) {
        case FindSkill: return {Caption, "UI_GoUnLock", Face::plum, &Self::UnLockSkill};
        case FindEquip: return {Caption, "UI_GoUnLock", Face::plum, &Self::GoUnlockEquip};
        case RaiseEquip: return {Caption, "UI_LevelUp", Face::gold, &Self::UpLevelEquip};
        case TakeOffEquip: return {Caption, "UI_Discharge", Face::rose, &Self::DischargeEquip};
        case TakeOffSkill: return {Caption, "UI_Discharge", Face::rose, &Self::DisChargeSkill};
        case UseRole: return {Caption, "UI_Use", Face::teal, &Self::UseRoleSkin};
        case FunctionStyle::EquipSkill: return {Caption, "UI_Use", Face::teal, &Self::EquipSkill};
        case WearEquip: return {Caption, "UI_Use", Face::teal, &Self::UseEquip};
        case GoldPrice:
        case GoldPriceShort: return {Price, "icons/coin"};
        case DimondPrice:
        case DimondPriceShort: return {Price, "icons/diamond"};
        case GoldRoleAdvert:
        case DimondRoleAdvert: return {Advert, "Role_AdvertsToUnlock", Face::gold, &Self::UnlockRoleByPlayVideo};
        case BuySkillSlot: return {Price, "icons/diamond", Face::gold, &Self::OnBuySkillPosTreeBtn};
        // Leaves the switch for the grey lock below, which has no action.
        case None: break;
    }
    return {Caption, "UI_Lock", Face::grey};
}

void RoleDevelopPanel::Awake() {
    const auto act = [this] {
        // The action is read at the time of the press, so a change of style needs no new listener.
        // Styles such as GoldPrice and None carry none, hence the test.
        if (funcitonBtnAc) (this->*funcitonBtnAc)();
    };
    UIExtention::AddListenler(functionBtn, act, ButtonSound::Nono);
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
    UIExtention::AddListenler(goldBtn, [this] { OnGoldDimondToShop(); });
    UIExtention::AddListenler(dimondsBtn, [this] { OnGoldDimondToShop(); });
    EventManager::AddEvent(EventType::RefreshMainGold, *this, [this] { RefreshGold(); });
    EventManager::AddEvent(EventType::RefreshMainDimond, *this, [this] { RefreshDimond(); });
}

void RoleDevelopPanel::Open(ShowType, bool isLast) {
    // The type that the caller asks for is ignored; this screen fades in.
    UIBase::Open(ShowType::Fade, isLast);
    RoleInfoNodeNode->SetData();
    RoleInfoNodeNode->Init();
    RefreshGold();
    RefreshDimond();
}

/// The screen has scenery and a currency bar of its own, which by now cover the hall's.
void RoleDevelopPanel::OpenEvent() {
    HallFrame().SetActive(false);
}

void RoleDevelopPanel::Close() {
    // Undoes OpenEvent before the screen goes, so that the hall has its scenery and currency bar
    // again.
    HallFrame().SetActive(true);
    UIBase::Close();
    ReturnToHall();
}

void RoleDevelopPanel::Update() {
    // An advert can become ready or run out while the button is in view. The button is touched
    // just when the two states differ: usable with no advert ready turns it off, and the reverse
    // turns it on.
    if (isFlag && functionBtn->interactable != AdAndPurchase::IsRewardAdReady()) {
        SetUsable(functionBtn, !functionBtn->interactable);
    }
}

// The number is the amount for a price and the argument of the text for an advert; a caption does
// not use it.
void RoleDevelopPanel::SetFuncitonbtnStyle(FunctionStyle type, int number) {
    const FunctionLook look = LookOf(type);
    // The three contents share the button, and one is active at a time.
    functionTxt->SetActive(look.content == FunctionLook::Caption);
    buyDimondGoldObj->SetActive(look.content == FunctionLook::Price);
    videoSp->SetActive(look.content == FunctionLook::Advert);
    switch (look.content) {
        case FunctionLook::Caption: functionTxt->SetText(Strings::Get(look.subject)); break;
        case FunctionLook::Advert: videoPlayCount->SetText(Strings::Get(look.subject, number)); break;
        case FunctionLook::Price:
            dimondGoldImg->SetSprite(look.subject);
            dimondGoldNumber->SetNumber(number);
            break;
    }
    functionBtn->targetImage->SetSprite(look.face);
    funcitonBtnAc = look.action;
    isFlag = look.content == FunctionLook::Advert;
    // Other looks are usable at once, while an advert waits for Update if none is ready yet.
    SetUsable(functionBtn, !isFlag || AdAndPurchase::IsRewardAdReady());
}

void RoleDevelopPanel::RefreshGold() {
    goldTxt->SetText(std::to_string(SaveNS::PlayerData().coins));
}

void RoleDevelopPanel::RefreshDimond() {
    dimondsTxt->SetNumber(SaveNS::PlayerData().diamonds);
}

void RoleDevelopPanel::OnGoldDimondToShop() {
    // Closing comes first because it makes the hall's frame active again, and the shop is opened
    // through that frame.
    Close();
    HallFrame().OnDimondsbtn();
}

}  // namespace Ember::Game::UINS
