#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/common/panels/AgeTipsPanel.h"
#include "ui/hall/AttributeNode.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/power_ups/PowerUpPanel.h"
#include "ui/hall/settings/SettingPanel.h"
#include "ui/hall/stages/EndlessPanel.h"
#include "ui/hall/stages/StageSelectPanel.h"

namespace Ember::Game::UINS {

using UIExtention::AddListenler;

void HallPanel::WireButtons() {
    // Pages
    AddListenler(battleBtn, [] {
        GameGuideManager::Instance().OnStartBtn();
        LeaveFor<StageSelectPanel>();
    });
    AddListenler(upBtn, [] {
        GameGuideManager::Instance().HallOnAtrBtn();
        LeaveFor<PowerUpPanel>();
    });
    AddListenler(endlessBtn, LeaveFor<EndlessPanel>);
    AddListenler(settingBtn, LeaveFor<SettingPanel>);

    // Pop-ups
    AddListenler(
        showArributeBtn, [this] { attributeNode->Open(); }, ButtonSound::Nono);
    AddListenler(ageTipsBtn, OpenOver<AgeTipsPanel>);

    AddListenler(discordBtn, AdAndPurchase::OpenDeveloperPage);
}

}  // namespace Ember::Game::UINS
