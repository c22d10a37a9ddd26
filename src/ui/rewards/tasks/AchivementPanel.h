#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

class AchiveObj;

/// The achievements on a page of their own, with how many are reached. No screen leads to it.
class AchivementPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Image> proImg;
    Handle<Label> proTxt;
    Handle<AchiveObj> achiveObj;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
