#pragma once

#include "core/data/Reward.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// One endless level with its reward. Pressing it raises `EventType::EndlessPanelItem`, unless it is locked.
class EndlessPanelItem : public View {
public:
    void SetData(int shownLevel, const MapData& map, bool selected);
    int Level() const { return level; }

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBtn();
    void ShowReward(const Reward& reward);

    int level = 1;
    bool isLock = false;

    Handle<Button> btn;
    Handle<Image> lockImg;
    Handle<Image> stateImg;
    Handle<Label> levelTxt;
    Handle<Image> iconImg;
    Handle<Label> mumberTxt;
    Handle<Image> SelectImg;
};

}  // namespace Ember::Game::UINS
