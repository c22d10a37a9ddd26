/*
 * Lays out the message panel with its first toast, and both lays out and plays the toast itself.
 * That toast is bound to the panel's list, so it is reused like those added later.
 */
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/common/panels/Toast.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node GetRewardPanel::Layout() {
    return Box().Fill().Children({Make<Toast>().Bind(FIELD(tipBgList))});
}

Node Toast::Layout() {
    // The background is unmanaged, so the row gives it no place of its own and it can fill the
    // whole toast.
    return Padded(Row(20), 44, 0)
        .Height(132)
        .Hidden()
        .Children({
            Unmanaged(Picture("ui/toast").Fill()),
            Icon("icons/info", 76).Bind(FIELD(iconImg)),
            Text("", Style::label.Wrapped()).Height(108).Bind(FIELD(tipTxt)),
        });
}

void Toast::Float(std::string_view icon, std::string_view text, Color color) {
    constexpr float widestText = 780;
    constexpr float moveSeconds = 0.3f;
    iconImg->SetSprite(icon);
    tipTxt->SetText(text);
    tipTxt->color = color;
    // Measured after the text is set. A text 500 wide keeps its width, while one of 1000 is held
    // to 780 and wraps.
    tipTxt->Owner().Get<RectTransform>()->sizeDelta.x = std::min(tipTxt->PreferredSize({}).x, widestText);

    SetActive(true);
    // Lasts 0.3 + 1 + 0.3 = 1.6 seconds and ends by hiding the toast, which frees it.
    Tween::Fade("", {0, 1}, moveSeconds)
        .With(Tween::MoveY("", {200, 400}, moveSeconds))
        .Wait(1)
        .Then(Tween::Fade("", 0, moveSeconds).With(Tween::MoveY("", 600, moveSeconds)))
        .Then(Tween::Show("", false))
        .Unscaled()
        .Play(*this);
}

}  // namespace Ember::Game::UINS
