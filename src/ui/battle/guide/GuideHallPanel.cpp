#include "ui/battle/guide/GuideHallPanel.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "localization/Strings.h"

namespace Ember::Game::UINS {
namespace {

constexpr int targetOrder = 100;
constexpr float wideOpen = 1500;
constexpr float closingSeconds = 0.4f;
constexpr float rim = 28;         ///< Of light around the target.
constexpr float bubbleGap = 190;  ///< From the light's edge to the hint's middle.

/// Lifts the widget over the mask. Its list stands still meanwhile, or a drag could carry it out of reach.
void SingleOut(SceneObject& widget, bool singled) {
    auto& lift = widget.GetOrAdd<SortOverride>();
    lift.order = targetOrder;
    lift.SetEnabled(singled);
    if (auto* list = widget.GetInParents<ScrollView>()) list->SetEnabled(!singled);
}

}  // namespace

void GuideHallPanel::Open(SceneObject& target, Shape lightShape, std::string_view hint) {
    PutTargetBack();
    UIBase::Open(ShowType::None, true);
    selectObj = target;
    SingleOut(target, true);

    shape = lightShape;
    if (!maskMat) obj->material = maskMat = Material::Create(Shaders::spotlight);
    maskMat->SetFloat("_Circle", shape == Shape::Circle ? 1 : 0);
    hintTxt->SetText(Strings::Get(hint));
    closedIn = 0;
    closingIn.Kill();
    closingIn = Tween::Value(0, 1, closingSeconds, [this](float value) { closedIn = value; })
                    .With(Tween::Fade(hand, {0, 1}, closingSeconds))
                    .With(Tween::Fade(bubble, {0, 1}, closingSeconds))
                    .Play(*this);
    Aim();
}

void GuideHallPanel::Close() {
    PutTargetBack();
    UIBase::Close();
}

void GuideHallPanel::PutTargetBack() {
    if (selectObj) SingleOut(*selectObj, false);
    selectObj = nullptr;
}

void GuideHallPanel::Aim() {
    if (!selectObj) return;
    const Rect bounds = selectObj->Get<RectTransform>()->CanvasBounds();
    const Vec2 screen = Transform().Size();
    const Vec2 centre = bounds.Centre() - screen / 2.f;
    const Vec2 half = bounds.Size() / 2.f;
    const Vec2 reach = (shape == Shape::Circle ? Vec2(std::max(half.x, half.y)) : half) + rim;
    maskMat->SetVector("_Center", Vec4(centre, 0, 0));
    maskMat->SetVector("_WithHeigh", Vec4(glm::mix(Vec2(wideOpen), reach, closedIn), 0, 0));

    hand->anchoredPosition = centre + Vec2(half.x, -half.y) * 0.4f;
    // The hint goes to the side that has more room.
    bubble->anchoredPosition.y = centre.y + (reach.y + bubbleGap) * (centre.y > 0 ? -1 : 1);
}

}  // namespace Ember::Game::UINS
