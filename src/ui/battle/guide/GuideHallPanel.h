#pragma once

#include <memory>
#include <string_view>

#include "core/panels/UIBase.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// The tutorial's spotlight. It darkens the hall and stops every touch, but for those on one widget.
class GuideHallPanel : public UIBase {
public:
    enum class Shape { Rectangle, Circle };

    using UIBase::Open;
    /// The light closes in on the target until it fits, and follows it while it moves. `hint` is a text's key.
    void Open(SceneObject& target, Shape shape, std::string_view hint);
    void Close() override;

    Node Layout() override;

protected:
    void LateUpdate() override { Aim(); }

private:
    void Aim();
    void PutTargetBack();

    Handle<SceneObject> selectObj;
    std::shared_ptr<Material> maskMat;
    Shape shape = Shape::Circle;
    float closedIn = 0;  ///< From 0, the whole screen, to 1, the target alone.
    TweenHandle closingIn;

    Handle<Image> obj;
    Handle<RectTransform> hand;
    Handle<RectTransform> bubble;
    Handle<Label> hintTxt;
};

}  // namespace Ember::Game::UINS
