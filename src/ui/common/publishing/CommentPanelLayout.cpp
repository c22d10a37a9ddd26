/*
 * Lays out the rating pop-up and binds its buttons to the panel's fields.
 */
#include "ui/common/Theme.h"
#include "ui/common/publishing/CommentPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node CommentPanel::Layout() {
    // One description used five times below; each copy adds its own button to the list, from which
    // the panel derives the star's number.
    const Node star = Clickable(Icon("icons/star", 128)).Bind(FIELD(starBtnList));
    return PopUp(Title("Comment_Title"), {900, 700}, FIELD(closeBtn),
                 {
                     Caption("Comment_Text", Style::body).Top(10).Height(150).FillWidth(20, 20),
                     Row(20).Centre(0, 10).Children({star, star, star, star, star}),
                     GoldButton("Comment_Rate").Bottom(0).Bind(FIELD(commentBtn)),
                 });
}

}  // namespace Ember::Game::UINS
