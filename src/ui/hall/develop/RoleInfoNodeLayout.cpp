/*
 * Lays out the summary, with the hero between two columns of equipment slots above a foot of skill
 * slots and buttons, and the lock banner that covers the details of a page. The banner and the
 * attributes start hidden, and RoleInfoNode shows them when needed.
 */
#include "ui/common/Theme.h"
#include "ui/hall/AttributeNode.h"
#include "ui/hall/develop/RoleInfoNode.h"
#include "ui/hall/equipment/EquipItem.h"
#include "ui/hall/skills/SkillItem.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node RoleInfoNode::Layout() {
    // The summary ends 16 units above the top of the panel's plate, at plateTop.
    return Box().Fill().Children({
        Summary().Fill(0, 140, 0, DevelopPage::plateTop + 16),
        LockBanner().Hidden().Bind(FIELD(unLockNode)),
        Make<AttributeNode>().Hidden().Bind(FIELD(attributeNode)),
    });
}

Node RoleInfoNode::Summary() {
    using enum EquipData::EquipType;
    constexpr float footHeight = 160;
    // The equipment slots and the two foot buttons share this distance from the middle, so they
    // stand in the same columns.
    constexpr float sideX = 420;
    // The type given here must agree with the handle the slot is bound to, because a press opens
    // the page by type. Rows at 92 and -104 are 196 apart, which leaves 32 between slots of 164.
    const auto equipSlot = [](EquipData::EquipType type, float x, float y) {
        return Make<EquipItem>(CellUse::Slot, type).Centre(x, y);
    };
    // All of these bind to the one vector, and their place in it is the slot's number, so there
    // must be as many as SkillSlots::count.
    const auto skillSlot = [this] { return Make<SkillItem>(CellUse::Slot, 140.f).Bind(FIELD(skillItem)); };

    // The hero's box reaches 24 units above its area and 28 below it. The role icon is taken from
    // the first child of its button, so nothing may be put ahead of that child.
    return Box().Children({
        Box()
            .Fill(0, 0, 0, footHeight)
            .Children({
                Glow(760, Palette::gold.WithAlpha(0.35f)),
                Box()
                    .Fill(200, -24, 200, -28)
                    .Then(AutoClip(Motion::Bob("", 8)))
                    .Children({Icon("", 0).Fill().Bind(FIELD(roleFigure))}),
                equipSlot(HeadRing, -sideX, 92).Bind(FIELD(equipHeadRing)),
                equipSlot(Necklace, sideX, 92).Bind(FIELD(equipNecklace)),
                equipSlot(Ring, -sideX, -104).Bind(FIELD(equipRing)),
                equipSlot(Bracelet, sideX, -104).Bind(FIELD(equipBracelet)),
            }),
        Row(28).Bottom(8).Children({skillSlot(), skillSlot(), skillSlot()}),
        TileButton("icons/roles", "Role_Change", footHeight)
            .Bottom(0, -sideX)
            .Bind(FIELD(changeRoleSkinBtn))
            .Then([this](SceneObject& button) { roleIcon = button.Child(0).Get<Image>(); })
            .Children({RedDot().Bind(FIELD(roleRedPoint))}),
        TileButton("icons/info", "Role_Attributes", footHeight).Bottom(0, sideX).Bind(FIELD(attributeBtn)),
    });
}

Node RoleInfoNode::LockBanner() {
    // Sits at the upper end of the page. With a bottom of 100, a height of 800 and details of 300,
    // say, it would span 600 to 906, just past the page's top at 900.
    return Card()
        .Bottom(DevelopPage::bottom + DevelopPage::height - DevelopPage::detailsHeight)
        .Size(DevelopPage::width + 12, DevelopPage::detailsHeight + 6)
        .Children({
            Icon("icons/lock", 180).Centre(0, 120).Then(AutoClip(Motion::Wiggle())),
            Text("", Style::heading).Centre(0, -36).Size(840, 72).Bind(FIELD(unlockNodeDes)),
            Text("", Style::body).Centre(0, -150).Size(820, 130).Bind(FIELD(unlockNodeWay)),
        });
}

}  // namespace Ember::Game::UINS
