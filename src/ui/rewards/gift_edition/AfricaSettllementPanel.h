#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/Label.h"
#include "progression/rewards/GoldWheel.h"
#include "ui/common/AdvertButton.h"
#include "ui/rewards/gift_edition/WheelChase.h"

namespace Ember::Game::UINS {

/// One prize on the wheel.
class RewardDrawIcon : public View {
public:
    /// As not yet won, and without the highlight.
    void SetData(int multiple, int gold);
    void SetSelected(bool selected);
    void ShowWon(bool won);

    Node Layout() override;

private:
    Handle<SceneObject> darkImg, lightImge, selectImg, hookImg;
    Handle<Label> multipleTxt, numberText;
};

/// The gift edition's end of a run: its figures over a wheel that multiplies its gold.
class AfricaSettllementPanel : public UIBase {
public:
    // The run's figures, to be set before opening.

    void SetGold(int value) { gold = value; }
    void SetTime(int seconds) { time = seconds; }
    void SetSkill(uint64_t kills) { killEnemy = kills; }

    void Open(ShowType type, bool isLast) override;
    /// Pays a prize and spins to it, unless a spin is running or the wheel refuses.
    void InitSlots(bool costsSpin);
    /// The gift's spin, which costs none of those left.
    void UpRewardByGiftAd();

    Node Layout() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr const char* tweenTag = "End";
    static constexpr float degreesPerPrize = 360.f / GoldWheel::weight.size();

    struct Spin {
        std::vector<int> CanDrowReward;  ///< The icons that the light passes over.
        WheelChase chase;

        int LitIcon() const { return CanDrowReward[chase.Lit()]; }
    };

    void SetData();
    void ShowRun();
    void ShowSpinsLeft();
    void MoveLight(int lit);
    void PointAt(int icon);
    /// Pays `prize`, the icon on which the spin came to rest.
    void EndSpin(int prize);
    void AllowButtons(bool allowed);

    Node RunSummary();
    Node Wheel();

    int gold = 0;
    int time = 0;
    uint64_t killEnemy = 0;
    GoldWheel wheel{0};
    std::optional<Spin> spin;

    Handle<Image> mapImg, roleIconImg;
    Handle<Label> mapDesTxt, survivalTimeTxt, roleLevelTxt, killEnemyNumberTxt, goldNumberTxt, adHaveTimeTXT;
    std::vector<Handle<RewardDrawIcon>> RewardDrawIcons;
    Handle<SceneObject> needle;
    Handle<AdvertButton> adDoubleBtn;
    Handle<Button> buyGiftBtn, getRewardOutBtn;
};

}  // namespace Ember::Game::UINS
