/*
 * Stacks the page from the bottom up: the start button, the list above it, and the picture card in
 * the height that remains. The caption lies on a dark strip along the picture's lower edge.
 */
#include "ui/hall/stages/MapPageLayout.h"

#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node MapPage(Node picture, Node caption, Node list, float listHeight, Node startButton) {
    // The button is 152 high, so 24 of its room stay free above it. With a listHeight of 928 the
    // card's lower edge lies at 176 + 928 + 12 = 1116.
    constexpr float buttonRoom = 176, gap = 12;
    return Box().Fill().Children({
        GoldCard()
            .Fill(0, 0, 0, buttonRoom + listHeight + gap)
            .Children({
                Masked(Box().Fill(20))
                    .Children({
                        std::move(picture),
                        Solid(Palette::night.WithAlpha(0.55f))
                            .Bottom(0)
                            .Height(72)
                            .FillWidth()
                            .Children({
                                std::move(caption).Fill(24, 0, 24, 0),
                            }),
                    }),
            }),
        Inset()
            .Bottom(buttonRoom)
            .Height(listHeight)
            .FillWidth()
            .Children({
                std::move(list).Fill(8).Children({ScrollThumb()}),
            }),
        std::move(startButton).Size(560, 152).Bottom(0).Then([](SceneObject& button) {
            button.GetInChildren<Label>()->SetFontSize(62);
        }),
    });
}

}  // namespace Ember::Game::UINS
