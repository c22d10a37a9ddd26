/*
 * Builds the card from two grids of stat rows, general and elemental, over a scrim that doubles as
 * the closing button. One local helper makes both grids and binds each row to attributeItem, the
 * list that SetData walks. The elemental grid and the divider have fields of their own, so that
 * SetExpanded can show and hide them.
 */
#include "ui/common/HallAttributeItem.h"
#include "ui/common/Theme.h"
#include "ui/hall/AttributeNode.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node AttributeNode::Layout() {
    using enum RolePropertyType;
    const auto rows = [this](std::initializer_list<RolePropertyType> stats, bool isDesAttribute) {
        std::vector<Node> cells;
        for (const auto stat : stats) {
            cells.push_back(Make<HallAttributeItem>(stat, isDesAttribute).Bind(FIELD(attributeItem)));
        }
        // Both grids come out 920 wide: 2 x 455 + 10, and 3 x 300 + 2 x 10. The 18 general stats
        // make 6 rows, 6 x 58 + 5 x 4 = 368 high, so from 56 they end at 424, just above the
        // divider at 432.
        Node grid = isDesAttribute ? Grid(2, {455, 86}, {10, 8}) : Grid(3, {300, 58}, {10, 4});
        return std::move(grid).Children(std::move(cells));
    };
    // clang-format off
    Node general = rows({MaxHp,   Recovery, Defence,
                         Power,   Cooling,  BulletAmount,
                         Range,   Speed,    Duration,
                         MoveSpeed, Magnet, Lucky,
                         Growth,  Greed,    Curse,
                         Reborn,  Reselect, Skip}, false);
    // Nine stats in two columns make 5 rows, 5 x 86 + 4 x 8 = 462 high. From 466 they end at 928,
    // within the unfolded card's 1002.
    Node elemental = rows({CriticalChance, CriticalMultiply,
                           Physical,       Fire,
                           Ice,            Lightning,
                           Holy,           Nature,
                           Myth}, true);
    // clang-format on
    return Box().Fill().Children({
        Clickable(Scrim()).Bind(FIELD(bgBtn)),
        Plate()
            .Blocking()
            .Bind(FIELD(rectTransform))
            .Children({
                std::move(general).Top(56),
                Divider().Top(432).FillWidth(48, 48).Bind(FIELD(lineObj)),
                std::move(elemental)
                    .Top(466)
                    .Then(AutoClip(Tween::Fade("", {0, 1}, 0.2f)))
                    .Bind(FIELD(addAttributeObj)),
                Title("Hall_Attributes").Top(-88),
                Clickable(Picture(Face::teal).Size(200, 96))
                    .Bottom(-50)
                    .Bind(FIELD(OpenAddAtributeBtn))
                    .Children({Box().Centre(0, 7).Rotate(180).Children(
                        {Icon("ui/arrow", 60).Bind(FIELD(OpenAddAtributeImg))})}),
            }),
    });
}

}  // namespace Ember::Game::UINS
