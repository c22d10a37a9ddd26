#pragma once

#include "core/panels/UIBase.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// The frame under every panel of the hall: the scenery, the logo and the currency bar. Its first showing is the
/// player's arrival in the hall.
class MainPanel : public UIBase {
public:
    /// The tabs of the bottom bar. This edition hides the bar.
    enum class DownBtn { up, main, archive };

    /// The clear scenery with the logo, for the home screen, or the blurred one for a page.
    void SetBgSp(bool isClear);
    /// Keeps the gold and diamonds in sight over the pop-ups, or puts them back.
    void LiftCurrencyBar(bool lifted);
    /// Offers the day's sign-in once a launch, to a player who is past the tutorials.
    void PopUpSevenSignPanel();
    /// Opens the shop.
    void OnDimondsbtn();

    // Each closes every other panel. The first three do nothing while their tab is the current one.

    void OnMainBtn();
    void OnEquipBtn();
    void OnArchiveBtn();
    /// Goes to the achievements.
    void OnArchiveBtn_DROSSEL();

    Handle<Button> goldBtn;
    Handle<Button> dimondsBtn;

    Node Layout() override;

protected:
    void Awake() override;
    void Start() override { StartCoroutine(EnterHall()); }

private:
    Routine EnterHall();
    void RefreshGold();
    void RefreshDimond();
    void RefreshLogo();
    void SetDownBtnStyle(DownBtn tab);

    bool isPhone = true;
    DownBtn localpanel = DownBtn::main;
    TweenHandle blurring;

    Handle<Image> bgImg;
    Handle<Image> bgImgVague;
    Handle<SceneObject> logo;
    Handle<SceneObject> logoCh, logoChf, logoEn;
    Handle<Label> goldTxt;
    Handle<Label> dimondsTxt;
    Handle<SceneObject> phoneDown;
    Handle<Button> equipBtn, mainBtn, archiveBtn;
    Handle<SceneObject> padDown;
    Handle<Button> equipBtnPad, mainBtnPad, archiveBtnPad;
};

}  // namespace Ember::Game::UINS
