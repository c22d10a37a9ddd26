#pragma once

#include "core/data/GameDataCollection.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "ui/hall/develop/DevelopPage.h"

namespace Ember::Game::UINS {

class SkillItem;

/// The skill page: every active skill, under the details of the one selected.
class SkillNode : public DevelopView {
public:
    static inline int selectIndex = 0;

    void SetData();
    /// These show the details and set the action button. What is not listed selects the first.
    void SetSelect(const ItemData* itemdata);
    void SetSelect(int dex);
    /// Null in a game without active skills.
    const ItemData* GetLocalData() const;

    Node Layout() override;

protected:
    void Awake() override;

private:
    void SetDesData(const ItemData& itemData);

    RecordList<ItemData> sortSkillDatas;

    Handle<SkillItem> skillItem;
    Handle<Label> skillName, skillDes, SkillUnLockDes;
    Handle<ListView> scroller;
};

}  // namespace Ember::Game::UINS
