#include "playtest/Autoplay.h"

#include <algorithm>

#include "battle/hero/HeroComponents.h"
#include "battle/run/GameplaySystem.h"
#include "engine/input/Input.h"
#include "playtest/Driver.h"
#include "playtest/Rider.h"
#include "playtest/Script.h"
#include "playtest/Touch.h"
#include "playtest/WidgetNames.h"
#include "ui/battle/BattleUIManager.h"

namespace Ember::Playtest {
namespace {

using namespace Game::UINS;

/// The player looks, and may change course, this often: about as fast as a person can.
constexpr int framesPerGlance = 10;
constexpr float secondsPerGlance = float{framesPerGlance} / Driver::framesPerSecond;

/// The buttons that lead back to the field, those of the topmost window first.
constexpr std::string_view waysOn[] = {
    "ResurrectionPanel.comfirmBtn", "OpenThreasureChest.doneBtn",    "OpenThreasureChest.openBtn",
    "PausePanel.continueBtn",       "ChooseWeaponsPanel.confirmBtn",
};

bool IsRiding() {
    World& world = *World::Default();
    return world.HasSingleton<PlayerComponent>() && !world.GetSystem<GameplaySystem>().GameIsPause();
}

bool HasRunEnded() {
    return BattleUIManager::instance && BattleUIManager::instance->dieWindowIsOpen;
}

bool IsInSight(std::string_view path) {
    const SceneObject* widget = path.empty() ? nullptr : FindWidget(path);
    return widget && IsShown(*widget);
}

void AnswerWindow(Driver& driver) {
    std::ranges::any_of(waysOn, [&driver](std::string_view button) { return TryTap(driver, button); });
}

}  // namespace

void Autoplay(Driver& driver, float seconds, std::string_view goal) {
    Vec2 heading{0};
    float heldUp = 0;
    while (seconds > 0 && !HasRunEnded() && !IsInSight(goal)) {
        if (IsRiding()) {
            heading = ChooseHeading(FieldView::Of(*World::Default()), heading);
            Input::Steer(heading);
            seconds -= secondsPerGlance;
            heldUp = 0;
        } else {
            AnswerWindow(driver);
            heldUp += secondsPerGlance;
            if (heldUp > Driver::patienceSeconds) throw Failure("the run does not go on");
        }
        driver.RunFrames(framesPerGlance);
    }
    Input::Steer(Vec2(0));
    if (!goal.empty() && !IsInSight(goal)) throw Failure("{} was not shown", goal);
}

}  // namespace Ember::Playtest
