/*
 * Shows a found piece's icon and name on a card that slides in from the left, waits and slides out
 * again. One clip runs the whole visit, so nothing has to close the tip.
 */
#include "ui/battle/display/TipPanel.h"

#include "core/data/EquipData.h"
#include "engine/audio/AudioManager.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node TipPanel::Layout() {
    // An offset from the card's resting place. Its right edge rests at 30 + 500 = 530, so -560
    // puts it 30 units past the screen's edge.
    constexpr float offScreen = -560;
    return Box()
        .Size(500, 140)
        .TopLeft(30, 540)
        .Children({
            Picture("ui/toast")
                .Named("Card")
                .Fill()
                .Hidden()
                .Children({
                    Slot(104, "ui/slot_gold").Left(20).Children({SlotIcon().Bind(FIELD(equipIcon))}),
                    Caption("Battle_PieceFound", Style::small.Colored(Palette::lilac).Left()).Fill(140, 18, 24, 76),
                    Text("", Style::heading.Sized(40).Left()).Fill(140, 62, 24, 20).Bind(FIELD(equipNameTxt)),
                }),
        })
        .Then(Clip("EquipTip", Tween::Show("Card")
                                   .Then(Tween::MoveX("Card", {offScreen, 0}, 0.35f).Eased(Ease::OutBack))
                                   .Wait(2)
                                   .Then(Tween::MoveX("Card", offScreen, 0.25f))
                                   .Then(Tween::Show("Card", false))))
        .Bind(FIELD(anim));
}

// There is no queue: a second piece overwrites the icon and name of one still on show.
void TipPanel::ShowEquipTip(const EquipData& equipData) {
    equipIcon->sprite = equipData.sprite;
    equipNameTxt->SetText(equipData.GetName());
    anim->Play("EquipTip");
    AudioManager::PlaySound("Claim");
}

}  // namespace Ember::Game::UINS
