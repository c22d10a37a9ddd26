/*
 * Lays out the skill page: the selected skill's cell on a backdrop of rays, its name, description
 * and unlock text, then the list.
 */
#include "ui/common/Theme.h"
#include "ui/hall/skills/SkillItem.h"
#include "ui/hall/skills/SkillNode.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node SkillNode::Layout() {
    // Each block starts just below the one before: the name ends at 250 + 76 = 326 and the
    // description starts at 330.
    return Box().Children({
        Box().Top(28).Size(208, 208).Children({
            Rays(270, Palette::rose.WithAlpha(0.5f)),
            Make<SkillItem>(CellUse::Detail, 190.f).Bind(FIELD(skillItem)),
        }),
        Text("", Style::heading.Sized(56)).Top(250).Size(880, 76).Bind(FIELD(skillName)),
        Text("", Style::body).Top(330).Size(860, 140).Bind(FIELD(skillDes)),
        Text("", Style::note).Top(484).Size(900, 48).Bind(FIELD(SkillUnLockDes)),
        DevelopPage::ListBelow(DevelopPage::detailsHeight,
                               List(Make<SkillVeItem>(), DevelopPage::cellPitch, Vertical, 10).Bind(FIELD(scroller))),
    });
}

}  // namespace Ember::Game::UINS
