#pragma once

#include "engine/scene/SceneObject.h"

namespace Ember::Game::UINS {

/// Walks a new player through the first battle, the first power-up and the first stage, each once.
/// The screens report every step as it happens; one that is not the step due does nothing.
class GameGuideManager {
public:
    /// The save's `GuideStep` after each tutorial.
    static constexpr int fightDone = 100, hallDone = 200, startDone = 300;

    static GameGuideManager& Instance();

    static bool PassFightGuide();
    static bool PassHallGuide();
    static bool PassStartGuide();

    /// How far the hall or start tutorial has got. It is not saved: a restart begins that tutorial again.
    int stepHall = 0;

    // The battle tutorial

    /// Starts the run at once, with the last talent that needs no unlocking.
    void StartFightGuide();
    /// The joystick has moved.
    void CompolentFightGuide();

    // The hall tutorial. An argument is the widget that the spotlight goes to next.

    /// The hall has started.
    void HallGuideAtrBtn(SceneObject& powerUpBtn);
    /// The power-up button was pressed.
    void HallOnAtrBtn();
    /// The power-up panel has opened.
    void HallSelectAtrBtn(SceneObject& powerItem);
    /// A power-up was chosen.
    void HallSelectUpAtrBtn(SceneObject& upgradeBtn);
    /// The upgrade button was pressed.
    void HallOnUpAtrnBtn(SceneObject& closeBtn);
    /// The power-up panel has closed. True when that ends the tutorial, and the sign-in panel should pop up.
    bool HallCloseAtrPanel();

    // The start tutorial

    /// The hall panel has opened.
    void SelectStartBtn(SceneObject& battleBtn);
    /// The battle button was pressed.
    void OnStartBtn();
    /// The stage list has opened.
    void SelectMap(SceneObject& firstStage);
    /// A stage was pressed.
    void OnSelectMap(SceneObject& startBtn);
    /// A stage or an endless run was started.
    void OnFightBtn();

private:
    /// Goes on to the next step if the tutorial that ends at `done` is under way and stands at `step`.
    bool Advance(int done, int step);
};

}  // namespace Ember::Game::UINS
