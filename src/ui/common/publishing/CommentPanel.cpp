/*
 * Runs the rating panel: a tap on a star sets the count and redraws the row, and the rate button
 * acts on that count.
 */
#include "ui/common/publishing/CommentPanel.h"

#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"

namespace Ember::Game::UINS {

void CommentPanel::Awake() {
    for (int i = 0; i < std::ssize(starBtnList); ++i) {
        // The index is captured by value, since the loop variable is gone when a tap comes. Stars
        // count from 1.
        UIExtention::AddListenler(
            starBtnList[i], [this, i] { OnStartBtn(i + 1); }, ButtonSound::ComfirmSmall);
    }
    UIExtention::AddListenler(commentBtn, [this] { OnCommentBtn(); });
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void CommentPanel::Open(ShowType, bool isLast) {
    // Returns before the base class opens anything, so the panel stays shut.
    if (!AdAndPurchase::HaveComment()) return;
    UIBase::Open(ShowType::PopUpMask, isLast);
    // Starts with all stars lit, so confirming without a tap counts as full marks.
    OnStartBtn(static_cast<int>(starBtnList.size()));
}

void CommentPanel::OnStartBtn(int stars) {
    starCount = stars;
    const Sprite* lightStart = Sprite::Get("icons/star");
    const Sprite* darkStart = Sprite::Get("icons/star_dark");
    for (int i = 0; i < std::ssize(starBtnList); ++i) {
        // A count of 3 lights the indices 0 to 2.
        UIExtention::SetSprite(starBtnList[i], i < stars ? lightStart : darkStart);
    }
}

void CommentPanel::OnCommentBtn() {
    constexpr int starsWorthAReview = 4;
    Close();
    if (starCount >= starsWorthAReview) {
        Log::Error("跳转到评论界面");
        AdAndPurchase::OpenComment();
    }
    // Set for low ratings too, which do not open the review page.
    SaveNS::PlayerData().isComment = 1;
}

}  // namespace Ember::Game::UINS
