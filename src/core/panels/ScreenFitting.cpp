/*
 * Fits widgets to the screen when they start, measuring it against a layout of 1080 by 2160 and
 * asking `IsPhone` which of two sets of adjustments applies. Nothing here repeats the fitting if
 * the screen changes later.
 */
#include "core/panels/ScreenFitting.h"

#include "core/panels/UIUtility.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Ember::Game::UINS {
namespace {

constexpr Vec2 designedScreen{1080, 2160};
constexpr float tabletMargin = 40;
constexpr float tabletCardCut = 150;

void EnlargeAlong(int axis, SceneObject& background) {
    const float scale = static_cast<float>(Screen::Size()[axis]) / designedScreen[axis];
    if (scale > 1) background.localScale = {scale, scale, 1};
}

}  // namespace

void RectHeight::Start() {
    auto* rect = Owner().Get<RectTransform>();
    if (!rect || isRect) return;
    const Vec2 screen = Screen::Size();
    float& height = rect->sizeDelta.y;
    isRect = UIUtility::IsPhone();
    if (isRect) {
        // The screen is first brought to a width of 1080: 1440 by 3200 becomes 2400 high, so the
        // rectangle gains 240. A phone of 1080 by 1920 gives -240, and the rectangle shrinks.
        height += screen.y * designedScreen.x / screen.x - designedScreen.y;
    } else {
        height = height * (screen.y / screen.x) * (designedScreen.x / designedScreen.y) - tabletMargin;
    }
}

void BgRect::Start() {
    if (UIUtility::IsPhone()) EnlargeAlong(Vertical, Owner());
}

void BgRectPad::Start() {
    if (!UIUtility::IsPhone()) EnlargeAlong(Horizontal, Owner());
}

void UICanvasRect::Start() {
    if (auto* canvas = Owner().Get<Canvas>(); canvas && !UIUtility::IsPhone()) canvas->matchHeight = 1;
}

void OldCardPad::Start() {
    if (UIUtility::IsPhone()) return;
    for (const Handle<RectTransform>& card : transforms) card->sizeDelta.y -= tabletCardCut;
}

}  // namespace Ember::Game::UINS
