#pragma once

#include <vector>

#include "core/data/GameDataCollection.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "ui/hall/develop/DevelopPage.h"

namespace Ember::Game::UINS {

class EquipItem;

/// The equipment page: what the player has found of one type, under the details of the one selected.
class EquipNode : public DevelopView {
public:
    static inline int selectIndex = 0;

    /// Lists that type. The order then holds, whatever is raised, until the next call.
    void SetData(EquipData::EquipType equipType);
    /// These show the details and set the action button. What is not listed selects the first.
    void SetIndexEquip(const EquipData* equipData);
    void SetIndexEquip(int dex);
    /// Null while the list is empty.
    const EquipData* GetLocalData() const;

    Node Layout() override;

protected:
    void Awake() override;

private:
    void SetDesData(const EquipData& equipData);
    void ShowEffects(const EquipData& equipData, int level);
    Node EffectLine(int tier);

    RecordList<EquipData> sortEquipData;

    Handle<EquipItem> selectEquipItem;
    Handle<SceneObject> progressObj, maxTxt;
    Handle<Image> equipNumberBg;
    Handle<Label> equipNumber, equipName, equipDes, equipUnLockDes;
    std::vector<Handle<Label>> desTxtList;
    std::vector<Handle<Image>> desStarList;
    Handle<ListView> Scroller;
};

}  // namespace Ember::Game::UINS
