/*
 * Shows one stage of the list, either open with its description or locked with the condition that
 * opens it. SetData fills the texts and then applies the two styles, selection and lock, which are
 * independent of each other. A press on an open stage is sent as an event that also moves the
 * frame between the items; on a locked one the condition's text plays a refusal.
 */
#include "ui/hall/stages/StageSelectItem.h"

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "progression/Stages.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

void StageSelectItem::Awake() {
    UIExtention::AddListenler(
        itemBtn, [this] { OnItemBtn(); }, ButtonSound::ComfirmSmall);
    EventManager::AddEvent<StageSelectItem*>(EventType::StageSelectItem, *this,
                                             [this](StageSelectItem* chosen) { SelectStyle(chosen == this); });
}

void StageSelectItem::SetData(const MapData& map, int index, bool selected) {
    selectIndex = index;
    // Indices count from 0 and titles from 1, so index 0 gives "1. " and the map's name.
    titleTxt->SetText(fmt::format("{}. {}", index + 1, map.GetName()));
    desTxt->SetText(map.GetDescription());
    if (map.icon) iconImg->sprite = map.icon;
    const AchivementData* condition = Stages::AchivementFor(map);
    // A map may have no condition, hence the check for null.
    lockTxt->SetText(condition ? condition->GetDescription() : "");
    SelectStyle(selected);
    IsUnlockStyle(Stages::IsUnlocked(map));
}

void StageSelectItem::IsUnlockStyle(bool unlocked) {
    // Kept for OnItemBtn, which decides by it whether a press selects or refuses.
    isUnlock = unlocked;
    lockImg->SetActive(!unlocked);
    lockTxt->SetActive(!unlocked);
    desTxt->SetActive(unlocked);
    titleTxt->color = unlocked ? Palette::gold : Palette::muted;
}

void StageSelectItem::OnItemBtn() {
    if (isUnlock) return EventManager::Notice(EventType::StageSelectItem, this);
    Motion::Refuse(lockTxt).Play(*this);
}

Node StageSelectItem::Layout() {
    // The picture starts at 22 and is 264 wide, so it ends at 286; the text begins 30 further on.
    constexpr float textLeft = 316;
    constexpr TextStyle running = Style::body.Sized(34).Left();
    return Clickable(Card())
        .Height(212)
        .FillWidth(16, 16)
        .Bind(FIELD(itemBtn))
        .Children({
            Picture("ui/white_round")
                .Tint(Palette::ink)
                .Size(264, 178)
                .Left(22)
                .Children({
                    Picture("").Fill(6).Bind(FIELD(iconImg)),
                    Solid(Palette::night.WithAlpha(0.6f))
                        .Fill(6)
                        .Bind(FIELD(lockImg))
                        .Children({Icon("icons/lock", 96)}),
                }),
            Text("", Style::heading.Left()).Top(24).Height(64).FillWidth(textLeft, 32).Bind(FIELD(titleTxt)),
            Text("", running).Fill(textLeft, 88, 32, 22).Bind(FIELD(desTxt)),
            Text("", running.Colored(Palette::rose)).Fill(textLeft, 88, 32, 22).Bind(FIELD(lockTxt)),
            SelectFrame().Bind(FIELD(selectFrame)),
        });
}

}  // namespace Ember::Game::UINS
