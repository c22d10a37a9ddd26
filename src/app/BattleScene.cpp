#include "app/BattleScene.h"

#include "battle/hero/FollowHero.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/GameplaySystem.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "presentation/EnvironmentGrid.h"
#include "ui/battle/BattleUIControlor.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/PauseComponents.h"
#include "ui/battle/chest/ChestCardDesPanel.h"
#include "ui/battle/chest/OpenThreasureChest.h"
#include "ui/battle/chest/ThreasureChestArrow.h"
#include "ui/battle/level_up/BattleLevelUpWindow.h"
#include "ui/battle/pause/PausePanel.h"
#include "ui/battle/run_end/PlayerDiePanel.h"
#include "ui/battle/run_end/ResurrectionPanel.h"
#include "ui/battle/run_end/ReturnConfrimPanel.h"
#include "ui/battle/run_end/SettlementPanel.h"
#include "ui/battle/talent/ChooseWeaponsPanel.h"
#include "ui/hall/settings/SettingPanel.h"
#include "ui/launch/ChangeLoadingPanel.h"
#include "ui/rewards/gift_edition/AfricaAbsourbPanel.h"
#include "ui/rewards/gift_edition/AfricaRandomRolePanel.h"
#include "ui/rewards/gift_edition/AfricaReBornPanel.h"
#include "ui/rewards/gift_edition/AfricaSettllementPanel.h"

namespace Ember {
namespace {

using namespace Game::UINS;

constexpr float cameraDistance = 10;

/// A panel that holds up the run and its sounds while it is shown.
template <class T>
Node PausingPanel() {
    return Panel<T>().template With<GamePause>().template With<AudioSourcePause>();
}

/// Its panels lie over each other in this order. The back key never looks at the first.
Node Interface() {
    return Box()
        .Named("BattleUI")
        .With<Canvas>()
        .With<BattleUIControlor>()
        .Children({
            Make<ThreasureChestArrow>(),
            Make<BattleUIManager>(),
            Panel<ChooseWeaponsPanel>(),
            PausingPanel<PausePanel>(),
            PausingPanel<SettingPanel>(),
            PausingPanel<OpenThreasureChest>(),
            Panel<ChestCardDesPanel>(),
            PausingPanel<BattleLevelUpWindow>(),
            PausingPanel<ResurrectionPanel>(),
            Panel<ReturnConfrimPanel>(),
            Panel<PlayerDiePanel>(),
            Panel<SettlementPanel>(),

            // The gift edition's, which nothing opens in this one
            PausingPanel<AfricaAbsourbPanel>(),
            PausingPanel<AfricaRandomRolePanel>(),
            PausingPanel<AfricaReBornPanel>(),
            PausingPanel<AfricaSettllementPanel>(),
        });
}

/// The tutorial's run is under way by now, and an early move may have passed the tutorial already. Any other run
/// begins with the choice of a talent.
void Uncover() {
    const bool choosesTalent = !BattleUIManager::instance->selectTalent;
    ChangeLoadingPanel::Instance->ClosePanel([choosesTalent] {
        if (choosesTalent && BattleUIManager::instance) BattleUIManager::instance->ShowChooseWeaponPanel();
    });
}

}  // namespace

void BuildBattleField(SceneObject& root) {
    const auto place = [&root](std::string_view address) -> SceneObject& {
        return ObjectTemplate::Load(address)->Instantiate(&root);
    };

    SceneObject& camera = place("battle/camera");
    camera.localPosition = GameplaySystem::startPosition - cameraDistance * Axis::forward;
    // The camera is there before the hero is.
    place("battle/ground").Get<EnvironmentGrid>()->root = camera;
    place("battle/spawner");
    place("trails/hosts");

    // The weapons aim from where the hero's entity was last placed, but are drawn where the hero is.
    SceneObject& weaponRoot = root.CreateChild("WeaponRoot");
    weaponRoot.Add<FollowHero>();
    place("battle/manager").Get<GameplayManager>()->weaponRoot = weaponRoot;
}

void BuildBattleScene(SceneObject& root) {
    Interface().Build(root);
    BuildBattleField(root);
    root.GetInChildren<EnvironmentGrid>()->firstLaidOut.Connect(root, Uncover);
}

}  // namespace Ember
