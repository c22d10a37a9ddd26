/*
 * Builds the hall frame's tree of nodes and hands its parts to the panel. Layout lists the clear
 * backdrop, the sparks and the blurred backdrop, then the logo, the currency bar and two hidden
 * tab bars. FIELD ties nodes to the panel's handles, through which its other methods reach them
 * later.
 */
#include "ui/common/Theme.h"
#include "ui/hall/CurrencyBar.h"
#include "ui/hall/MainPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

/// Sparks that rise from the meadow, each at its own pace.
Node Embers() {
    constexpr int count = 14;
    std::vector<Node> sparks;
    for (int i = 0; i < count; ++i) {
        // Strides that share no factor with the count scatter them evenly.
        const auto scattered = [i](int stride) { return static_cast<float>(i * stride % count) / count; };
        // The cast to float comes before the division, which would otherwise give 0. Spark 3 has 3
        // * 5 % 14 = 1, so 1/14, and takes about 4.3 seconds; the slowest takes about 7.7.
        const float seconds = 4 + 4 * scattered(5);
        const float sway = 80 * (scattered(9) - 0.5f);
        // Height starts between -700 and -180 and grows by 520. The alpha is 0 at both ends of the
        // clip, which hides the jump back when it loops.
        sparks.push_back(Glow(34 + 26 * scattered(3), Palette::amber)
                             .Centre(1040 * (scattered(1) - 0.46f), -700 + 560 * scattered(11))
                             .Children({Icon("ui/circle", 9).Tint(Palette::cream)})
                             .Then(AutoClip(Tween::MoveY("", {0, 520}, seconds)
                                                .With(Tween::MoveX("", {0, sway, -sway, sway / 2}, seconds))
                                                .With(Tween::Fade("", {0, 1, 0.8f, 0}, seconds))
                                                .Eased(Ease::Linear)
                                                .Loop())));
    }
    return Box().Children(std::move(sparks));
}

using TabField = Field<Handle<Button>>;

Node BottomBar(float tabWidth, TabField book, TabField home, TabField achievements) {
    // Three tabs of 340 with two gaps of 8 take 1036; at 440 they take 1336.
    return Row(8).Bottom(0).Hidden().Children({
        Tab("Hall_Book").Size(tabWidth, 84).Bind(book),
        Tab("Hall_Home").Size(tabWidth, 84).Bind(home),
        Tab("Hall_Achievements").Size(tabWidth, 84).Bind(achievements),
    });
}

}  // namespace

Node MainPanel::Layout() {
    return Box().Fill().Children({
        Backdrop("backgrounds/hall").Bind(FIELD(bgImg)),
        Embers(),
        Backdrop("backgrounds/hall_blurred").Tint(Colors::white.WithAlpha(0)).Bind(FIELD(bgImgVague)),
        Box()
            .Centre(0, 570)
            .Scale(0.74f)
            .Then(AutoClip(Motion::Bob("", 10)))
            .Bind(FIELD(logo))
            .Children({
                Picture("brand/logo_cn").Bind(FIELD(logoCh)),
                Picture("brand/logo_zh").Bind(FIELD(logoChf)),
                Picture("brand/logo_en").Bind(FIELD(logoEn)),
            }),
        CurrencyBar(FIELD(goldBtn), FIELD(goldTxt), FIELD(dimondsBtn), FIELD(dimondsTxt)),
        BottomBar(340, FIELD(equipBtn), FIELD(mainBtn), FIELD(archiveBtn)).Bind(FIELD(phoneDown)),
        BottomBar(440, FIELD(equipBtnPad), FIELD(mainBtnPad), FIELD(archiveBtnPad)).Bind(FIELD(padDown)),
    });
}

}  // namespace Ember::Game::UINS
