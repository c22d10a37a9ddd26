#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

class AchiveObj;
class DailyObj;

/// The hall's page with two tabs: today's tasks, and the achievements. It opens on the tasks.
class DailyTaskPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;

    void OnDailyBtn();
    void OnAchivementBtn();
    /// Turns the open page to the achievements.
    void OpenArchivementPanel() { OnAchivementBtn(); }

    Node Layout() override;

protected:
    void Awake() override;

private:
    void ShowTab(bool isDaily);

    Handle<Button> TaskBtn;
    Handle<Button> AchiveBtn;
    Handle<Button> closeBtn;
    Handle<DailyObj> dailyObj;
    Handle<AchiveObj> achiveObj;
};

}  // namespace Ember::Game::UINS
