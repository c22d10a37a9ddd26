/*
 * Builds the first scene from four separate roots: publishing, the persistent interface, the
 * splash and the launch. `GameLaunch` reaches the splash's `InitPanel` and the persistent
 * `ChangeLoadingPanel` through their `Instance`, so this scene must hold both for the launch to
 * get through.
 */
#include "app/StartScene.h"

#include "app/EscapeBtnContorlor.h"
#include "app/GameLaunch.h"
#include "core/publishing/AdAndPurchase.h"
#include "engine/ui/Canvas.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/common/publishing/AdLoadingPanel.h"
#include "ui/common/publishing/AdvertOverlay.h"
#include "ui/common/publishing/CommentPanel.h"
#include "ui/common/publishing/PublishingPanels.h"
#include "ui/common/publishing/QuitPanel.h"
#include "ui/common/save/SaveNoticePanel.h"
#include "ui/common/save/SaveTipPanel.h"
#include "ui/common/save/UnreadableSavePanel.h"
#include "ui/launch/ChangeLoadingPanel.h"
#include "ui/launch/InitPanel.h"
#include "ui/launch/StartSceneComponents.h"
#include "ui/rewards/gift_edition/AfricaGiftBagPanel.h"
#include "ui/rewards/rain/GoldRaffleParticPanel.h"

namespace Ember {
namespace {

using namespace Game::UINS;

/// Its panels lie over those of every scene, and over each other in this order.
Node PersistentRoot() {
    // The loading panel's place is deliberate in effect: it covers the reward and quit panels
    // while scenes change, but the advert panels and the two last save panels still show above it.
    // A notice that must be seen during loading therefore has to come after `ChangeLoadingPanel`.
    return Box()
        .Named("PersistentUI")
        .With<Canvas>()
        .With<NotDestroyUIControlor>()
        .With<PublishingPanels>()
        .With<EscapeBtnContorlor>()
        .With<DontDestroyUI>()
        .Children({
            Panel<AfricaGiftBagPanel>(),
            Panel<CommentPanel>(),
            Panel<SaveTipPanel>(),
            Panel<GoldRaffleParticPanel>(),
            Panel<GetRewardPanel>(),
            Panel<QuitPanel>(),
            Make<ChangeLoadingPanel>(),
            Panel<AdLoadingPanel>(),
            Panel<AdvertOverlay>(),
            Panel<UnreadableSavePanel>(),
            Panel<SaveNoticePanel>(),
        });
}

}  // namespace

void BuildStartScene(SceneObject& root) {
    Node().Named("Publishing").With<AdAndPurchase>().With<KestrowLoginPanel>().Build(root);
    PersistentRoot().Build(root);
    Box().Named("Splash").With<Canvas>().Children({Make<Game::SaveNS::InitPanel>()}).Build(root);
    Node().Named("Launch").With<GameLaunch>().Build(root);
}

}  // namespace Ember
