#pragma once

#include "core/data/GameDataCollection.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace Ember::Game::UINS {

/// The row of one achievement. Touching it selects it.
class AchivementItem : public View {
public:
    void SetData(const AchivementData& data, int index, bool isCompolent);

    Node Layout() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBgBtn();

    int Index = 0;

    Handle<Button> bgBtn;
    Handle<Image> iconBgImg;
    Handle<Image> icon;
    Handle<Label> iconNumberTxt;
    Handle<Label> txtDes;
    Handle<SceneObject> tickImg;
    Handle<SceneObject> frameImg;
};

/// Every achievement, those reached first, over the details of the selected one.
class AchiveObj : public View {
public:
    static inline int selectIndex = 0;

    static bool IsUnlocked(const AchivementData& achivement);

    /// Selects the first.
    void Init();
    void SetData();
    void SetSelectInfo(int index);

    Node Layout() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RecordList<AchivementData> achivementDatas;

    Handle<ListView> scrollor;
    Handle<Image> iconImg;
    Handle<Label> statusTxt;
    Handle<Label> desTxt;
    Handle<Label> rewardTxt;
};

}  // namespace Ember::Game::UINS
