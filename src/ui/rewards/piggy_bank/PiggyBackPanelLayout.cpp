/*
 * Lays out the piggy bank window and the block inside it. The window adds only a title and a close
 * button; the picture, the progress bar and the two offers belong to PiggyBankBlock.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/piggy_bank/PiggyBackPanel.h"
#include "ui/rewards/piggy_bank/PiggyBankBlock.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

/// A button over its payout in brackets, of which `amount` ends the line.
Node BreakOffer(Node button, Field<Handle<Label>> amount) {
    // The opening bracket is fixed text, so whoever sets the amount label must add the closing
    // one, as PiggyBankBlock::SetData does.
    const TextStyle style = Style::label.Sized(40).Colored(Palette::sky);
    return Column(4).Children({
        std::move(button).Width(410),
        Row(2).Children({Fitted(Text("(", style)), Icon("icons/diamond", 48), Fitted(Text("", style)).Bind(amount)}),
    });
}

}  // namespace

Node PiggyBackPanel::Layout() {
    return PopUp(Title("Piggy_Title"), {980, 1180}, FIELD(closeBtn), {Make<PiggyBankBlock>().Bind(FIELD(bank))});
}

// Only the rays are bound to fullLight; the glow behind the pig stays whether the bank is full or
// not. The saved amount and the maximum are separate labels around a fixed slash, so each can be
// set as a plain number. The two offers take 410 + 32 + 410 = 852 of the 880 available.
Node PiggyBankBlock::Layout() {
    return Box().Size(880, 1030).Children({
        Box().Top(20).Size(480, 480).Children({
            Glow(620, Palette::sky.WithAlpha(0.35f)),
            Rays(640).Bind(FIELD(fullLight)),
            Picture("offers/piggy_bank").Then(AutoClip(Motion::Bob())).Bind(FIELD(piggyImg)),
        }),
        Bar().Top(540).Size(700, 64).Children({
            BarFill(Palette::sky).Bind(FIELD(dimondsPro)),
            Icon("icons/diamond", 104).Left(-44),
            Row(6).Children({
                Fitted(Text("", Style::label)).Bind(FIELD(savedTxt)),
                Fitted(Text("/", Style::label)),
                Fitted(Text("", Style::label)).Bind(FIELD(maxDimondNumber)),
            }),
        }),
        Caption("Piggy_Hint", Style::body).Top(636).Height(170).FillWidth(20, 20),
        Row(32).Bottom(0).Children({
            BreakOffer(AdButton("Piggy_Break", BehaviourTrack::PiggyBank_Btn_600).Bind(FIELD(nomalBuyBtn)),
                       FIELD(nomalNumberPrice)),
            BreakOffer(AdButton("Piggy_Double", BehaviourTrack::PiggyBank_Btn_1200, Face::gold).Bind(FIELD(upBuy)),
                       FIELD(upNumberPrice)),
        }),
    });
}

}  // namespace Ember::Game::UINS
