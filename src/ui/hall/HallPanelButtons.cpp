#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"
#include "ui/common/panels/AgeTipsPanel.h"
#include "ui/hall/AttributeNode.h"
#include "ui/hall/HallNavigation.h"

namespace Ember::Game::UINS {

using UIExtention::AddListenler;

void HallPanel::WireButtons() {
    // Pages

    // Pop-ups
    AddListenler(
        showArributeBtn, [this] { attributeNode->Open(); }, ButtonSound::Nono);
    AddListenler(ageTipsBtn, OpenOver<AgeTipsPanel>);

    AddListenler(discordBtn, AdAndPurchase::OpenDeveloperPage);
}

}  // namespace Ember::Game::UINS
