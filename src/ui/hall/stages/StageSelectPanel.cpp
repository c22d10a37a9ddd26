/*
 * Lists the stages, keeps one of them selected and starts a run on it. Open fetches the maps,
 * selects the first and fills the list; a press on an open item arrives as an event and moves the
 * selection. Select, the list's filler and the start button share selectItemIndex, which must stay
 * a valid index into mapDatas.
 */
#include "ui/hall/stages/StageSelectPanel.h"

#include <fmt/format.h>

#include "core/data/GameDataSystem.h"
#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"
#include "progression/Stages.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/stages/RunStart.h"
#include "ui/hall/stages/StageSelectItem.h"

namespace Ember::Game::UINS {

void StageSelectPanel::Awake() {
    UIExtention::AddListenler(startBtn, [this] { OnStartBtn(); });
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
    list->SetFiller<StageSelectItem>(
        [this](StageSelectItem& cell, int index) { cell.SetData(*mapDatas[index], index, index == selectItemIndex); });
    EventManager::AddEvent<StageSelectItem*>(EventType::StageSelectItem, *this, [this](StageSelectItem* cell) {
        Select(cell->Index());
        GameGuideManager::Instance().OnSelectMap(startBtn->Owner());
    });
}

void StageSelectPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUp, isLast);
    mapDatas = GameData().GetAllMapExEndlessMode();
    // Select comes before Reload because the filler compares each index with selectItemIndex to
    // set the frame.
    Select(0);
    list->Reload(mapDatas.size());
}

void StageSelectPanel::OpenEvent() {
    // The guide points at the first cell, and is left out if the list has none.
    if (SceneObject* guideMap = list->CellAt(0)) GameGuideManager::Instance().SelectMap(*guideMap);
}

void StageSelectPanel::Close() {
    UIBase::Close();
    ReturnToHall();
}

void StageSelectPanel::Select(int index) {
    const MapData& map = *mapDatas.at(index);
    selectItemIndex = index;
    previewTxt->SetText(map.GetName());
    if (map.icon) previewImg->sprite = map.icon;
    Tween::Scale(previewImg, {1.12f, 1}, 0.25f).Play(*this);
}

void StageSelectPanel::OnStartBtn() {
    const MapData& map = *mapDatas[selectItemIndex];
    // The run must be set up before StartRun leaves for it. SaveGame runs only once the battle has
    // loaded.
    Stages::PrepareRun(map, /*wave=*/0);
    StartRun(*startBtn, AdAndPurchase::SaveGame);
    AdAndPurchase::Track(fmt::format("mission_{}_entry", map.mapDex));
}

}  // namespace Ember::Game::UINS
