/*
 * Stacks the pause screen in one column: the role's picture, the stats, the weapons, the skills
 * and the buttons. The stat rows and the item rows are only created and bound here. The panel
 * fills them each time it opens, and each stat row is matched to its value by the stat it was made
 * with.
 */
#include "ui/battle/display/WeaponSkillItem.h"
#include "ui/battle/pause/PausePanel.h"
#include "ui/common/HallAttributeItem.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

// The plate and the title are `Unmanaged`, so the column gives them no place in the stack. The
// plate comes first among the children to lie behind the rest.
Node PausePanel::Layout() {
    constexpr float width = 904;
    const auto heading = [](const char* key) { return Box().Size(width, 70).Children({SectionHeading(key)}); };
    // The plate hugs its content, since a row of items may run to a second line.
    return Overlay(
        {
            Padded(Column(12), 48, 56)
                .Centre(0, -20)
                .Children({
                    Unmanaged(Plate()).Fill(),
                    Unmanaged(Title("Pause_Title")).Top(-56),
                    Box()
                        .Size(width, 190)
                        .Children({
                            Glow(300, Palette::gold.WithAlpha(0.4f)).Centre(0, -14),
                            Icon("", 170).Centre(0, -14).Bind(FIELD(roleImg)),
                        }),
                    Stats(),
                    heading("Pause_Weapons"),
                    Make<ItemRow>(128.f, 22.f).Bind(FIELD(weaponParent)),
                    heading("Pause_Skills"),
                    Make<ItemRow>(128.f, 22.f).Bind(FIELD(skillParent)),
                    Box()
                        .Size(width, 160)
                        .Children({
                            IconButton("icons/home", 128).BottomLeft(12, 0).Bind(FIELD(returnBtn)),
                            TextButton("Pause_Continue", Face::gold, "icons/play")
                                .Width(500)
                                .Bottom(0)
                                .Bind(FIELD(continueBtn)),
                            IconButton("icons/settings", 128).BottomRight(12, 0).Bind(FIELD(settingBtn)),
                        }),
                }),
        },
        0.7f);
}

Node PausePanel::Stats() {
    using enum RolePropertyType;
    std::vector<Node> rows;
    // The order here only sets the place on screen. A stat added here also needs an entry in
    // `StatsOf`, from which the panel reads it.
    for (const RolePropertyType stat : {MaxHp, Power, Recovery, Cooling, Defence, Range, MoveSpeed, Speed, Magnet,
                                        Duration, Lucky, BulletAmount, Growth, Reborn, Greed, Reselect, Curse, Skip}) {
        rows.push_back(Make<HallAttributeItem>(stat).Bind(FIELD(arributeArray)));
    }
    // 18 rows in two columns make 9 lines: 9 × 58 and 8 gaps of 2 are 538, which with the 16 on
    // top fits the 570.
    return Inset().Size(904, 570).Children({Grid(2, {416, 58}, {28, 2}).Top(16).Children(std::move(rows))});
}

}  // namespace Ember::Game::UINS
