/*
 * Lays out the card's pop-up. The text starts at 264, which is 36 past the slot of 220 at 8, and
 * the tap area is what Awake wires to Close.
 */
#include "ui/battle/chest/ChestCardDesPanel.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node ChestCardDesPanel::Layout() {
    return PopUp(Title().Bind(FIELD(nameTxt)), {900, 440},
                 {
                     Slot(220).Left(8).Bind(FIELD(frameImg)).Children({SlotIcon().Bind(FIELD(iconImg))}),
                     Text("", Style::body.Sized(42).Left()).Fill(264, 0, 8, 0).Bind(FIELD(desTxt)),
                 })
        .Children({TapArea().Bind(FIELD(maskBtn))});
}

}  // namespace Ember::Game::UINS
