#pragma once

#include <vector>

#include "core/data/DesignRecord.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace Ember::Game::UINS {

/// The choice of the talent that a run starts with. The run waits for it.
class ChooseWeaponsPanel : public UIBase {
public:
    /// Into the talents listed. The panel and its cells share it.
    static inline int SelectIndex = 0;

    void Open(ShowType type, bool isLast) override;
    Node Layout() override;

protected:
    void Awake() override;

private:
    void SetData();
    void FitWindow();
    void OnConfirmBtn();

    std::vector<const TalentData*> talentDatas;
    Handle<ListView> scroller;
    Handle<Button> confirmBtn;
};

/// One talent's card.
class ChooseWeaponsItem : public View {
public:
    bool isLock = false;

    void SetData(const TalentData& data, int index);
    void SetLockStyle(bool locked) { maskImg->SetActive(locked); }

    Node Layout() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBtnEvent(const ChooseWeaponsItem* chosen);

    int index = 0;
    Handle<Button> bgBtn;
    Handle<Image> talentImg;
    Handle<Label> titleTxt;
    Handle<Label> desTxt;
    Handle<Image> weaponIconImg;
    Handle<Image> skillIconImg;
    Handle<Image> frameImg;
    Handle<Image> maskImg;
};

}  // namespace Ember::Game::UINS
