#pragma once

#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace Ember {

/// Where content sits in a larger rectangle, as fractions from its lower left corner.
namespace Alignment {
inline constexpr Vec2 centre{0.5f, 0.5f};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 topLeft{0, 1};
}  // namespace Alignment

/// Sizes or places widgets at the end of every frame in which it runs, inner ones first.
class LayoutDriver : public Component {
public:
    /// For the frame loop.
    static void ApplyAll();
    /// Lays out a widget and all below it now, for code that needs the result within the frame.
    static void ApplyBelow(SceneObject& widget);

protected:
    virtual void Apply() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Gives a widget the size that its own graphic prefers.
class ContentFitter : public LayoutDriver {
public:
    /// Without it the graphic wraps at the widget's width.
    bool fitWidth = true;
    bool fitHeight = true;

protected:
    void Apply() override;
};

/// Keeps a child, such as a background, out of its parent's row, column or grid.
class IgnoreLayout : public Component {};

/// Places the shown children. Along an axis on which it begins with no size, it hugs them.
class LayoutGroup : public LayoutDriver {
public:
    Vec2 alignment = Alignment::centre;
    /// Kept free at both ends of each axis.
    Vec2 padding{0};

protected:
    /// Places the children and returns the size that they take up together.
    virtual Vec2 Arrange(const std::vector<RectTransform*>& children) = 0;
    /// Puts a child's lower or left edge that far from the same edge of content that is `extent` long.
    void Place(RectTransform& child, int axis, float offset, float extent) const;

private:
    void Apply() final;

    std::optional<glm::bvec2> hugs;
    std::vector<RectTransform*> shown;
};

/// A row from the left or a column from the top. Children keep their sizes, and may stretch across it.
class LinearLayout : public LayoutGroup {
public:
    Direction direction = Horizontal;
    float gap = 0;

protected:
    Vec2 Arrange(const std::vector<RectTransform*>& children) override;
};

/// Rows of equal cells from the top left. Children take the cell's size.
class GridLayout : public LayoutGroup {
public:
    int columns = 1;
    Vec2 cellSize{100};
    Vec2 gap{0};

protected:
    Vec2 Arrange(const std::vector<RectTransform*>& children) override;
};

}  // namespace Ember
