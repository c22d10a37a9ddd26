#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// Asks for a rating. It opens only on a channel that takes reviews.
class CommentPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnStartBtn(int stars);
    void OnCommentBtn();

    int starCount = 0;
    std::vector<Handle<Button>> starBtnList;
    Handle<Button> commentBtn;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
