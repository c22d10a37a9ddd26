#pragma once

#include "core/data/GameDataCollection.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace Ember::Game::UINS {

/// One outcome of a chest's draw: an equipment at one tier, with its pieces and its chance.
class BoxOpenDesPanelItem : public View {
public:
    /// Row `number` of a list that runs through all `count` equipment entries for each tier in turn.
    void SetData(const EquipData& equipData, int number, int count);

    Node Layout() override;

private:
    Handle<Image> stripe, iconImg;
    Handle<Label> nameTxt, numberTxt, proTxt;
};

/// Lists everything that a draw from an equipment chest can give.
class BoxOpenDesPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    RecordList<EquipData> equipment;

    Handle<ListView> scrollor;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
