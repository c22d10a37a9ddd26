/*
 * Lays out the tester's two buttons, the hidden grid with its two scrolling columns, and the cell
 * that fills them. The columns start empty and are bound as the parents under which the panel
 * later pools its cells.
 */
#include "ui/battle/debug/Tarnwell_Gm_BattleUI.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node Tarnwell_Gm_BattleUI::Layout() {
    // The column inside the scroller is what gets bound, not the frame, so cells added to it
    // scroll.
    const auto shelf = [](Field<Handle<SceneObject>> items) {
        return Inset().Size(440, 1160).Children({Scroller(Padded(Column(8), 0, 12).Bind(items)).Fill(6)});
    };
    return Box().Fill().Children({
        IconButton("icons/upgrade").Left(24, 70).Bind(FIELD(levelBtn)),
        IconButton("icons/heart").Left(24, -70).Bind(FIELD(hpBtn)),
        Plate()
            .Size(1000, 1300)
            .Blocking()
            .Hidden()
            .Bind(FIELD(gmPanle))
            .Children({
                Row(20).Children({shelf(FIELD(scollWeaponParent)), shelf(FIELD(scolllSkillParent))}),
                CloseButton().TopRight(-20, -28).Bind(FIELD(closeBtn)),
            }),
    });
}

Node TarnwellGmItem::Layout() {
    // The teal face is only a start; SetData picks the face by the item's kind.
    return Clickable(Picture(Face::teal))
        .Size(400, 124)
        .Bind(FIELD(btn))
        .Children({
            Icon("", 84).Left(20, 6).Bind(FIELD(icon)),
            Text("", Style::small.Left()).Fill(114, 10, 20, 24).Bind(FIELD(name)),
        });
}

}  // namespace Ember::Game::UINS
