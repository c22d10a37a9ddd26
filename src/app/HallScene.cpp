/*
 * Describes the hall as a single tree and builds it beneath the scene's root. One canvas box,
 * which also carries the `UIControlor`, holds the home screen, the pages and the pop-ups as direct
 * children. Their place in the list is also their depth: a later child lies over an earlier one,
 * so moving a line changes what covers what.
 */
#include "app/HallScene.h"

#include "core/panels/UIControlor.h"
#include "engine/ui/Canvas.h"
#include "ui/battle/guide/GuideHallPanel.h"
#include "ui/common/panels/AgeTipsPanel.h"
#include "ui/hall/HallPanel.h"
#include "ui/hall/MainPanel.h"
#include "ui/hall/chest/OpenEquipChestPanel.h"
#include "ui/hall/collection/CollectionPanel.h"
#include "ui/hall/develop/RoleDevelopPanel.h"
#include "ui/hall/power_ups/PowerUpPanel.h"
#include "ui/hall/settings/SettingPanel.h"
#include "ui/hall/skins/RolePanel.h"
#include "ui/hall/stages/EndlessPanel.h"
#include "ui/hall/stages/StageSelectPanel.h"
#include "ui/rewards/gift_packs/LimitGiftPanel.h"
#include "ui/rewards/gift_packs/PermanentGiftPanel.h"
#include "ui/rewards/month_cards/IOSPanel.h"
#include "ui/rewards/month_cards/MonthCardPanel.h"
#include "ui/rewards/pass/BattlePassPanel.h"
#include "ui/rewards/piggy_bank/PiggyBackPanel.h"
#include "ui/rewards/shop/BoxOpenDesPanel.h"
#include "ui/rewards/shop/ShopPanel.h"
#include "ui/rewards/sign_in/SevenSignPanel.h"
#include "ui/rewards/tasks/AchivementPanel.h"
#include "ui/rewards/tasks/DailyTaskPanel.h"

namespace Ember {

using namespace Game::UINS;

// A new panel belongs where its depth is right, not at the end. For example, `OpenEquipChestPanel`
// comes after `ShopPanel` and so lies over an open shop, while `AgeTipsPanel` covers both.
// `GuideHallPanel` stays last, which keeps the guide above every page and pop-up here.
void BuildHallScene(SceneObject& root) {
    Box()
        .Named("HallUI")
        .With<Canvas>()
        .With<UIControlor>()
        .Children({
            Make<MainPanel>(),
            Make<HallPanel>(),

            // Pages, which take the home screen's place
            Panel<RoleDevelopPanel>(),
            Panel<RolePanel>(),
            Panel<CollectionPanel>(),
            Panel<StageSelectPanel>(),
            Panel<EndlessPanel>(),
            Panel<PowerUpPanel>(),
            Panel<SettingPanel>(),
            Panel<DailyTaskPanel>(),
            Panel<AchivementPanel>(),

            // Pop-ups, which lie over it and over each other in this order
            Panel<BattlePassPanel>(),
            Panel<MonthCardPanel>(),
            Panel<IOSPanel>(),
            Panel<PiggyBackPanel>(),
            Panel<SevenSignPanel>(),
            Panel<PermanentGiftPanel>(),
            Panel<LimitGiftPanel>(),
            Panel<ShopPanel>(),
            Panel<BoxOpenDesPanel>(),
            Panel<OpenEquipChestPanel>(),
            Panel<AgeTipsPanel>(),

            Panel<GuideHallPanel>(),
        })
        .Build(root);
}

}  // namespace Ember
