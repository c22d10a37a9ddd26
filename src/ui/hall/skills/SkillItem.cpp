/*
 * Draws one skill cell and handles its press. The use given at construction decides how much it
 * does: a Detail cell only shows, a Listed one also takes part in the page's selection, and others
 * just run btnAc. A press on a listed cell is announced to the other cells through SkillClick,
 * then passed to the page by index.
 */
#include "ui/hall/skills/SkillItem.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "engine/audio/AudioManager.h"
#include "progression/character/SkillSlots.h"
#include "ui/common/Theme.h"
#include "ui/hall/skills/SkillNode.h"

namespace Ember::Game::UINS {

using namespace Theme;

void SkillItem::Awake() {
    bgBtn->interactable = use != CellUse::Detail;
    UIExtention::AddListenler(
        bgBtn, [this] { OnBgBtn(); }, ButtonSound::Nono);
    if (use != CellUse::Listed) return;
    // Each listed cell hears every press, its own included, so the new one gains the frame as the
    // old one loses it.
    EventManager::AddEvent<SkillItem*>(EventType::SkillClick, *this,
                                       [this](SkillItem* cell) { SetFrame(cell == this); });
}

void SkillItem::SetData(const ItemData* itemData, int listIndex) {
    const bool owned = SkillSlots::IsOwned(*itemData);
    index = listIndex;
    ShowOnly(*skillIcon, owned ? "ui/slot_rose" : "ui/slot");
    skillIcon->sprite = itemData->sprite;
    ShowGreyed(skillIcon->Owner(), !owned);
    UIExtention::SetLightInteractable(bgBtn, owned);
    // The check mark and the frame by selection belong to the list; elsewhere `listIndex` stays at
    // -1.
    if (use != CellUse::Listed) return;
    handImg->SetActive(owned && SkillSlots::IsEquipped(*itemData));
    // A cell may be filled again for another skill, so the frame is set from the page's index and
    // not kept from before.
    SetFrame(index == SkillNode::selectIndex);
}

void SkillItem::ShowOnly(const Image& picture, std::string_view frame) {
    bgBtn->targetImage->SetSprite(frame);
    // Compares addresses, so `picture` has to be one of these three images; any other would hide
    // them all.
    for (Image* each : {skillIcon.Get(), bookImg.Get(), lockImg.Get()}) each->SetActive(each == &picture);
}

void SkillItem::OnBgBtn() {
    AudioManager::PlaySound("SelectShort");
    if (btnAc) btnAc();
    if (use != CellUse::Listed) return;
    EventManager::Notice(EventType::SkillClick, this);
    Owner().GetInParents<SkillNode>()->SetSelect(index);
}

Node SkillItem::Layout() {
    return Box()
        .Size(size, size)
        .Children({
            Clickable(Slot(size))
                .Bind(FIELD(bgBtn))
                .Children({
                    SlotIcon().Bind(FIELD(skillIcon)),
                    Icon("icons/plus", size * 0.5f).Then(AutoClip(Motion::Pulse())).Bind(FIELD(bookImg)),
                    Icon("icons/lock", size * 0.55f).Bind(FIELD(lockImg)),
                    SelectFrame().Fill(-7).Bind(FIELD(selectFrame)),
                    Icon("icons/check", 56).BottomLeft(-6, -4).Hidden().Bind(FIELD(handImg)),
                }),
        });
}

}  // namespace Ember::Game::UINS
