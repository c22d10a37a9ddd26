/*
 * Ties the home screen's buttons to what they open. Pages go through LeaveFor, which closes this
 * panel and blurs the background, while pop-ups go through OpenOver and leave it open. The two
 * chest buttons share OpenChest, which rolls the chest, saves and then shows the result. Awake
 * does the wiring.
 */
#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"
#include "progression/TemporaryValue.h"
#include "progression/rewards/DailyTasks.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/common/panels/AgeTipsPanel.h"
#include "ui/hall/AttributeNode.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/chest/OpenEquipChestPanel.h"
#include "ui/hall/develop/RoleDevelopPanel.h"
#include "ui/hall/power_ups/PowerUpPanel.h"
#include "ui/hall/settings/SettingPanel.h"
#include "ui/hall/stages/EndlessPanel.h"
#include "ui/hall/stages/StageSelectPanel.h"
#include "ui/rewards/gift_packs/LimitGiftPanel.h"
#include "ui/rewards/gift_packs/PermanentGiftPanel.h"
#include "ui/rewards/month_cards/IOSPanel.h"
#include "ui/rewards/month_cards/MonthCardPanel.h"
#include "ui/rewards/pass/BattlePassPanel.h"
#include "ui/rewards/piggy_bank/PiggyBackPanel.h"
#include "ui/rewards/shop/ShopPanel.h"
#include "ui/rewards/sign_in/SevenSignPanel.h"
#include "ui/rewards/tasks/DailyTaskPanel.h"

namespace Ember::Game::UINS {

using UIExtention::AddListenler;

void HallPanel::WireButtons() {
    // Pages
    AddListenler(selectRoleBtn, LeaveFor<RoleDevelopPanel>);
    AddListenler(battleBtn, [] {
        // The guide hears of the press while the hall is still open, before LeaveFor closes it.
        GameGuideManager::Instance().OnStartBtn();
        LeaveFor<StageSelectPanel>();
    });
    AddListenler(upBtn, [] {
        GameGuideManager::Instance().HallOnAtrBtn();
        LeaveFor<PowerUpPanel>();
    });
    AddListenler(endlessBtn, LeaveFor<EndlessPanel>);
    AddListenler(settingBtn, LeaveFor<SettingPanel>);
    AddListenler(taskBtn, [] {
        DailyTasks::RefreshDailyTask();  // First, or the page would list yesterday's progress.
        LeaveFor<DailyTaskPanel>();
    });

    // Pop-ups
    AddListenler(boxBtn, [this] { OpenChest(EquipChest::Gold); });
    AddListenler(sliverBox, [this] { OpenChest(EquipChest::Silver); });
    AddListenler(shopBtn, OpenOver<ShopPanel>);
    // The list is read at the press, not at the wiring, so the pop-up gets the gifts as last
    // refreshed.
    AddListenler(permanentGiftBtn, [this] { OpenOver<PermanentGiftPanel>().SetData(perGiftList); });
    AddListenler(LimitGiftBtn, [this] { OpenOver<LimitGiftPanel>().SetData(limGfitList); });
    AddListenler(signInBtn, OpenOver<SevenSignPanel>);
    AddListenler(battlePassBtn, OpenOver<BattlePassPanel>);
    AddListenler(monthCardbtn, OpenOver<MonthCardPanel>);
    AddListenler(piggyBankBtn, OpenOver<PiggyBackPanel>);
    // The same flag decides in Awake whether this button shows, so it has a handler only where it
    // can be pressed.
    if (TemporaryValue::IsIOSCheck) AddListenler(IosBtn, OpenOver<IOSPanel>);
    // AttributeNode::Open plays a sound of its own, hence the separate choice of button sound.
    AddListenler(
        showArributeBtn, [this] { attributeNode->Open(); }, ButtonSound::Nono);
    AddListenler(ageTipsBtn, OpenOver<AgeTipsPanel>);

    AddListenler(discordBtn, AdAndPurchase::OpenDeveloperPage);
}

void HallPanel::OpenChest(EquipChest chest) {
    const RolledChest rolled = UIHelper::OpenHeldChest(chest);
    // An empty roll ends here, with nothing saved and no panel opened.
    if (rolled.empty()) return;
    // Saved ahead of the panel, so the opened chest doesn't depend on the player seeing the result
    // through.
    SaveNS::SaveManager::Instance().SaveData();
    // OverOpen does the opening with the rolled items, so OpenOver, which would call Open as well,
    // isn't used.
    PanelOfHall<OpenEquipChestPanel>().OverOpen(rolled, /*isShoppanel=*/false);
}

}  // namespace Ember::Game::UINS
