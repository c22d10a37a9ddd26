/*
 * Draws one equipment cell, which serves as a slot of the summary, an entry of the page's list or
 * the large picture in the details. Its use decides in Awake which events it follows: a slot
 * follows none and is redrawn by RoleInfoNode. SetData chooses between the empty look and the
 * equipment's, and a press either runs the slot's action or selects the entry in its EquipNode.
 */
#include "ui/hall/equipment/EquipItem.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "engine/audio/AudioManager.h"
#include "localization/Strings.h"
#include "progression/character/Equipment.h"
#include "ui/common/Theme.h"
#include "ui/hall/equipment/EquipNode.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

/// By type: the shape that an empty slot hints at.
constexpr std::array equipNullAp{"equipment/ring_moon", "equipment/bracelet_moon", "equipment/necklace_moon",
                                 "equipment/circlet_moon"};
/// By tier.
constexpr std::array flashColors{Colors::white, Color::Hex(0x89E90D), Color::Hex(0xFF19E7), Color::Hex(0xFFD71F)};
constexpr float flashFrameSeconds = 0.03f;

// Keeps any level within the tiers there are art and colours for: level 0 counts as tier 1, and a
// level above tierCount as the last tier.
int TierOf(int level) {
    return std::clamp(level, 1, EquipData::tierCount);
}

}  // namespace

void EquipItem::Awake() {
    bgBtn->interactable = use != CellUse::Detail;
    // The button's own sound is turned off because OnBtn plays one itself.
    UIExtention::AddListenler(
        bgBtn, [this] { OnBtn(); }, ButtonSound::Nono);
    if (use == CellUse::Slot) return;

    EventManager::AddEvent<int>(EventType::EquipUpPartic, *this, [this](int id) {
        if (!equipData || equipData->ID() != id) return;
        // A second raise during a flash starts it over, so that two loops never step the same
        // frame counter.
        StopAllCoroutines();
        StartCoroutine(Flash());
    });
    if (use == CellUse::Detail) return;

    // Each listed cell hears of every press, so the pressed one gains the frame and the others
    // lose it.
    EventManager::AddEvent<EquipItem*>(EventType::EquipClick, *this,
                                       [this](EquipItem* cell) { SetFrame(cell == this); });
    // The id is ignored on purpose of the check mark: wearing one piece can take the mark from
    // another, so all listed cells redraw.
    EventManager::AddEvent<int>(EventType::RefreshOneEquip, *this, [this](int) {
        if (IsRunning() && equipData) ShowEquipment();
    });
}

void EquipItem::SetData(const EquipData* equip, int listIndex) {
    equipData = equip;
    dex = listIndex;
    icon->SetActive(equip != nullptr);
    nullIcon->SetActive(!equip);
    // The lock means that no piece of this type has been found yet; an empty slot without it has
    // something to be filled with.
    lockImg->SetActive(!equip && Equipment::Found(equipTye).empty());
    // A reload can give the cell another place in the list, so its frame is worked out again from
    // the shared selection.
    if (use == CellUse::Listed) SetFrame(dex == EquipNode::selectIndex);
    equip ? ShowEquipment() : ShowEmpty();
}

void EquipItem::ShowEmpty() {
    bgBtn->targetImage->SetSprite("ui/slot");
    // An empty cell needs one of the four types, as the type picks the shape.
    nullIcon->SetSprite(equipNullAp.at(static_cast<size_t>(equipTye)));
    ShowGreyed(nullIcon->Owner(), true);
    levelTxt->SetActive(false);
}

void EquipItem::ShowEquipment() {
    const Equipment::Progress progress = Equipment::ProgressOf(*equipData);
    icon->sprite = equipData->sprite;
    bgBtn->targetImage->SetSprite(progress.IsOwned() ? fmt::format("ui/slot_tier{}", TierOf(progress.level))
                                                     : "ui/slot");
    ShowGreyed(icon->Owner(), !progress.IsOwned());
    UIExtention::SetLightInteractable(bgBtn, progress.IsOwned());
    levelTxt->SetActive(progress.IsOwned());
    levelTxt->SetText(Strings::Get("UI_Level", progress.level));
    // The upgrade mark of a slot covers its whole type and is set by RoleInfoNode, so it must not
    // be overwritten from this one piece.
    if (use != CellUse::Listed) return;

    numberProTxt->SetActive(!progress.isMax);
    numberProTxt->SetText(fmt::format("{}/{}", progress.pieces, progress.cost));
    numberProTxt->color = progress.CanRaise() ? Palette::green : Palette::cream;
    SetUp(progress.CanRaise());
    handImg->SetActive(Equipment::IsWorn(*equipData));
}

void EquipItem::OnBtn() {
    AudioManager::PlaySound("SelectShort");
    if (BtnAc) BtnAc();
    if (use != CellUse::Listed) return;
    // The notice moves the frame between the cells, so selecting the entry afterwards needs no
    // reload of the list.
    EventManager::Notice(EventType::EquipClick, this);
    Owner().GetInParents<EquipNode>()->SetIndexEquip(dex);
}

Routine EquipItem::Flash() {
    Motion::Punch(bgBtn).Play(*this);
    // Tiers count from 1 and the colours from 0.
    Partical->color = flashColors[TierOf(Equipment::ProgressOf(*equipData).level) - 1];
    Partical->SetActive(true);
    // At 0.03 seconds a frame, a sprite of 10 frames takes 0.3 seconds. If the cell is disabled
    // midway, OnDisable hides the effect.
    for (Partical->frame = 0; Partical->frame < Partical->sprite->frames; ++Partical->frame) {
        co_await WaitForSecondsRealtime(flashFrameSeconds);
    }
    Partical->SetActive(false);
}

Node EquipItem::Layout() {
    // The shockwave grows with the cell to 1.8 times its size, so 360 in the details and about 295
    // elsewhere.
    const float size = use == CellUse::Detail ? 200 : 164;
    return Box()
        .Size(size, size)
        .Children({
            Clickable(Slot(size))
                .Bind(FIELD(bgBtn))
                .Children({
                    SlotIcon().Tint(Palette::muted.WithAlpha(0.4f)).Bind(FIELD(nullIcon)),
                    SlotIcon().Bind(FIELD(icon)),
                    Text("", Style::small.Sized(30).Left()).TopLeft(12, 4).Size(96, 44).Bind(FIELD(levelTxt)),
                    Text("", Style::small.Right()).Bottom(6).FillWidth(48, 14).Hidden().Bind(FIELD(numberProTxt)),
                    SelectFrame().Fill(-7).Bind(FIELD(selectFrame)),
                    Icon("icons/lock", 56).BottomRight(6, 6).Bind(FIELD(lockImg)),
                    Icon("icons/check", 56).BottomLeft(-6, -4).Hidden().Bind(FIELD(handImg)),
                    Icon("icons/upgrade", 56)
                        .TopRight(-4, 0)
                        .Then(AutoClip(Motion::Bob("", 8)))
                        .Hidden()
                        .Bind(FIELD(upImg)),
                }),
            Icon("effects/shockwave", size * 1.8f).Hidden().Bind(FIELD(Partical)),
        });
}

}  // namespace Ember::Game::UINS
