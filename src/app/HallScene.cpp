#include "app/HallScene.h"

#include "core/panels/UIControlor.h"
#include "engine/ui/Canvas.h"
#include "ui/battle/guide/GuideHallPanel.h"
#include "ui/common/panels/AgeTipsPanel.h"
#include "ui/hall/HallPanel.h"
#include "ui/hall/MainPanel.h"
#include "ui/hall/power_ups/PowerUpPanel.h"
#include "ui/hall/settings/SettingPanel.h"
#include "ui/hall/stages/EndlessPanel.h"
#include "ui/hall/stages/StageSelectPanel.h"

namespace Ember {

using namespace Game::UINS;

void BuildHallScene(SceneObject& root) {
    Box()
        .Named("HallUI")
        .With<Canvas>()
        .With<UIControlor>()
        .Children({
            Make<MainPanel>(),
            Make<HallPanel>(),

            // Pages, which take the home screen's place
            Panel<StageSelectPanel>(),
            Panel<EndlessPanel>(),
            Panel<PowerUpPanel>(),
            Panel<SettingPanel>(),

            // Pop-ups, which lie over it and over each other in this order
            Panel<AgeTipsPanel>(),

            Panel<GuideHallPanel>(),
        })
        .Build(root);
}

}  // namespace Ember
