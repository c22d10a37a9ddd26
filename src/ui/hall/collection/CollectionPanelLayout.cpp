/*
 * Lays out the book as a pop-up: a card with the selected entry's details, the scrolling list
 * below it and the progress line at the foot. The panel fills the bound texts and images, which
 * start out empty.
 */
#include "ui/common/Theme.h"
#include "ui/hall/collection/CollectionItem.h"
#include "ui/hall/collection/CollectionPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node CollectionPanel::Layout() {
    // The card is 300 high and the well starts at 316, which leaves a gap of 16. The well stops 60
    // above the foot, where the progress line takes 50.
    return PopUp(
        Title("Hall_Book"), {860, 1400}, FIELD(closeBtn),
        {
            Card().Top(0).Height(300).FillWidth().Children({
                Slot(180)
                    .TopLeft(32, 32)
                    .Bind(FIELD(collectionFrameImg))
                    .Children({SlotIcon().Bind(FIELD(collectionIconImg))}),
                Text("", Style::small).TopLeft(22, 220).Size(200, 50).Bind(FIELD(collectionIgnoresTxt)),
                Text("", Style::heading.Left()).TopLeft(240, 28).Size(490, 70).Bind(FIELD(collectionNameTxt)),
                Text("", Style::body.Sized(36).Left().Top()).Fill(240, 106, 32, 26).Bind(FIELD(collectionDesTxt)),
            }),
            Inset()
                .Fill(0, 316, 0, 60)
                .Children({
                    List(Make<CollectionVeItem>(), 156, Vertical, 12)
                        .Fill(6)
                        .Bind(FIELD(scroller))
                        .Children({ScrollThumb()}),
                }),
            Text("", Style::note).Bottom(0).Size(700, 50).Bind(FIELD(progressTxt)),
        });
}

}  // namespace Ember::Game::UINS
