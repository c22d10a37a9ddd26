/*
 * Plays a battle for a script by tapping and steering. `Autoplay` and `StandStill` share one loop,
 * `Play`, and differ in the function that picks the heading. At each glance the loop steers if the
 * hero is riding, or else answers the window in the way, and then lets the driver run some frames.
 */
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
#include "ui/battle/level_up/BattleLevelUpWindow.h"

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

bool HasRunEnded() {
    return BattleUIManager::instance && BattleUIManager::instance->dieWindowIsOpen;
}

// An empty path is never in sight, so a run without a goal is not cut short by one.
bool IsInSight(std::string_view path) {
    const SceneObject* widget = path.empty() ? nullptr : FindWidget(path);
    return widget && IsShown(*widget);
}

/// Weapons before all else, then the stats that kill and keep alive; what is held before what is not, once the hero
/// has a few weapons.
float Appeal(const OfferCard& card) {
    // An empty card ranks below all others, which score at least 1.
    if (!card.item) return 0;
    constexpr size_t enoughWeapons = 4;
    // From 0 for a new card without luck to 3 for a lucky one of something already held.
    const float ahead = (card.isLuck ? 2 : 0) + (card.isNew ? 0 : 1);
    if (card.item->isWeapon) {
        // Below four weapons a new one scores 6 + 2 = 8 and beats a held one at 7; from four on it
        // scores 6 and loses to it.
        const bool hasFew = World::Default()->GetSystem<GameplaySystem>().GetAddWeaponItem().size() < enoughWeapons;
        return 6 + ahead + (card.isNew && hasFew ? 2 : 0);
    }
    switch (card.item->propertyType) {
        using enum RolePropertyType;
        case Power:
        case Cooling:
        case BulletAmount: return 4 + ahead;
        case MaxHp:
        case Defence:
        case Recovery:
        case Magnet: return 2.5f + ahead;
        default: return 1 + ahead;
    }
}

bool TryChooseCard(Driver& driver) {
    const SceneObject* widget = FindWidget("BattleLevelUpWindow");
    if (!widget || !IsShown(*widget)) return false;
    const auto& window = *widget->Get<BattleLevelUpWindow>();
    const auto cards = std::span(window.nodes).first(window.itemCount);
    // Among equals the first card wins. Its position then becomes the index in the button's path.
    const auto best = std::ranges::max_element(cards, {}, [](const auto& node) { return Appeal(node->Offered()); });
    return TryTap(driver, fmt::format("BattleLevelUpWindow.nodes[{}].selectButton", best - cards.begin()));
}

void AnswerWindow(Driver& driver) {
    if (TryChooseCard(driver)) return;
    // Stops at the first button that takes the tap, so at most one is pressed per glance.
    std::ranges::any_of(waysOn, [&driver](std::string_view button) { return TryTap(driver, button); });
}

void Play(Driver& driver, float seconds, std::string_view goal, FunctionRef<Vec2(Vec2 heading)> steer) {
    Vec2 heading{0};
    // Seconds spent in windows without a break; riding sets it back to 0, so only an unbroken wait
    // can fail the run.
    float heldUp = 0;
    while (seconds > 0 && !HasRunEnded() && !IsInSight(goal)) {
        if (IsRiding()) {
            heading = steer(heading);
            Input::Steer(heading);
            // Only riding uses up the time. The last glance is played in full, so the ride may
            // last up to one glance longer than asked.
            seconds -= secondsPerGlance;
            heldUp = 0;
        } else {
            AnswerWindow(driver);
            heldUp += secondsPerGlance;
            if (heldUp > Driver::patienceSeconds) throw Failure("the run does not go on");
        }
        driver.RunFrames(framesPerGlance);
    }
    // Lets go of the joystick before the check below can throw, so that the last heading does not
    // linger.
    Input::Steer(Vec2(0));
    // Looked up afresh, because the loop may also have ended through time or the hero's death.
    if (!goal.empty() && !IsInSight(goal)) throw Failure("{} was not shown", goal);
}

}  // namespace

bool IsRiding() {
    World& world = *World::Default();
    return world.HasSingleton<PlayerComponent>() && world.HasSingleton<GameplayRuntimeData>() &&
           !world.GetSystem<GameplaySystem>().GameIsPause();
}

void Autoplay(Driver& driver, float seconds, std::string_view goal) {
    // The field is viewed anew at each glance, and the previous heading is passed along for the
    // next choice.
    Play(driver, seconds, goal, [](Vec2 heading) { return ChooseHeading(FieldView::Of(*World::Default()), heading); });
}

// Windows are still answered, and being held up too long still fails.
void StandStill(Driver& driver, float seconds) {
    Play(driver, seconds, {}, [](Vec2) { return Vec2(0); });
}

}  // namespace Ember::Playtest
