/*
 * Runs the panel where a level of the endless mode is picked and started. SetData loads the map,
 * selects the next level and fills the list; a press on a row comes back as an event and changes
 * the selection. The start button then begins the run at that level.
 */
#include "ui/hall/stages/EndlessPanel.h"

#include <fmt/format.h>

#include "core/data/GameDataSystem.h"
#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"
#include "localization/Strings.h"
#include "progression/Stages.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/stages/EndlessPanelItem.h"
#include "ui/hall/stages/RunStart.h"

namespace Ember::Game::UINS {

void EndlessPanel::Awake() {
    UIExtention::AddListenler(startBtn, [this] { OnStartBtn(); });
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::Nono);
    list->SetFiller<EndlessPanelItem>([this](EndlessPanelItem& row, int index) {
        // The highest level stands at the top: of 10 rows, index 0 is level 10 and index 9 is
        // level 1.
        const int level = list->Count() - index;
        row.SetData(level, *mapData, level == selectLevel);
    });
    EventManager::AddEvent<EndlessPanelItem*>(EventType::EndlessPanelItem, *this,
                                              [this](EndlessPanelItem* row) { Select(row->Level()); });
}

void EndlessPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUp, isLast);
    SetData();
}

void EndlessPanel::Close() {
    UIBase::Close();
    ReturnToHall();
}

void EndlessPanel::SetData() {
    mapData = GameData().GetEndlessMode();
    Require(mapData, "the design data have an endless map");
    // The best level is the one before the next. A new player's next level is 1, which gives 0 and
    // the text for no record.
    const int best = Endless::NextLevel() - 1;
    bestTxt->SetText(best > 0 ? Strings::Get("Endless_Best", best) : Strings::Get("Endless_NoBest"));
    // Selected before the reload, because the rows compare their level with selectLevel as they
    // are filled.
    Select(Endless::NextLevel());
    list->Reload(Endless::ListedLevels(*mapData), Endless::ListPosition(*mapData));
}

void EndlessPanel::Select(int level) {
    selectLevel = level;
    startTxt->SetText(Strings::Get("Endless_Start", level));
}

void EndlessPanel::OnStartBtn() {
    // Locked levels can be selected in the list, so the check is made here.
    if (Endless::StateOf(selectLevel) == Endless::LevelState::Locked) return;
    // Levels count from 1 and waves from 0, so level 5 starts at wave 4.
    Stages::PrepareRun(*mapData, /*wave=*/selectLevel - 1);
    StartRun(*startBtn);
    AdAndPurchase::Track(fmt::format("endless_{}_complete", selectLevel));
}

}  // namespace Ember::Game::UINS
