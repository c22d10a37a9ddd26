#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "progression/RunEnd.h"
#include "ui/battle/run_end/DieAchiveItem.h"

namespace Ember::Game::UINS {

/// Victory or defeat. Opening it books the run and pauses it for good; taps then page through what the run has won,
/// and the last one leads to the settlement.
class PlayerDiePanel : public UIBase {
public:
    /// Only the first call counts.
    void Open(ShowType type, bool isLast) override;
    /// As it was booked.
    const RunRecord& Run() const { return run; }

    Node Layout() override;

protected:
    void Awake() override;

private:
    /// From one card to the next: more than the widest screen, so that its neighbours stay out of sight.
    static constexpr float cardPitch = 1440;

    void ShowResult();
    void ShowHonours(const RunHonours& honours);
    void OnBgBtn();
    void ShowPage();

    RunRecord run;
    bool isOpen = false;
    int localIndex = 0;  ///< The card shown; one before the first or after the last shows none.

    Handle<Button> bgBtn;
    Handle<Animator> emblem;
    Handle<Label> gaomeOverTxt;
    Handle<SceneObject> winGroup;
    Handle<Image> roleImg;
    Handle<SceneObject> dieImg;
    Handle<SceneObject> achivementParent;
    std::vector<Handle<DieAchiveItem>> achivementItemLsit;
    Handle<Label> cllickDesTxt;
};

}  // namespace Ember::Game::UINS
