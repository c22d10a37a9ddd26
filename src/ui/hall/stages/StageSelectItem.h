/*
 * Declares the stage item, whose position in the list travels with its selection event and is read
 * back through Index.
 */
#pragma once

#include "core/data/DesignRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// One stage of the list. Pressing it raises `EventType::StageSelectItem`, unless it is locked.
class StageSelectItem : public View {
public:
    void SetData(const MapData& map, int index, bool selected);
    int Index() const { return selectIndex; }

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnItemBtn();
    void SelectStyle(bool selected) { selectFrame->SetActive(selected); }
    void IsUnlockStyle(bool unlocked);

    int selectIndex = 0;
    // False until SetData has run, so an item not yet filled refuses a press.
    bool isUnlock = false;

    Handle<Button> itemBtn;
    Handle<Image> iconImg;
    Handle<Label> titleTxt;
    Handle<Label> desTxt;
    Handle<SceneObject> lockImg;
    Handle<Label> lockTxt;
    Handle<SceneObject> selectFrame;
};

}  // namespace Ember::Game::UINS
