/*
 * Describes widgets as nodes, whose steps set up a component or object once it exists. A widget
 * made of several parts captures their nodes in its step, builds them beneath itself with
 * `BuildPart`, and stores handles to what it finds there. Larger widgets are composed from smaller
 * ones: a further `With` of the same component goes on setting it up, as `List` does after
 * `ScrollWindow`.
 */
#include "engine/ui/Widgets.h"

#include <string>
#include <utility>

#include "engine/ui/Label.h"

namespace Ember {
namespace {

/// Builds a child of the widget that `component` is on, and gives that child's `Part`.
template <class Part>
Part& BuildPart(const Node& part, const Component& component) {
    // The search goes below the built child, so a part may wrap the wanted component in other
    // objects.
    Part* found = part.Build(component.Owner()).template GetInChildren<Part>();
    Require(found != nullptr, "a widget's part has the component that it is there for");
    return *found;
}

/// Lets the whole rectangle stop touches, whatever it shows.
Node Touchable(Node node) {
    // A graphic already on the object becomes the touch target; only an object without one gets a
    // `TouchArea`.
    return std::move(node).Then([](SceneObject& object) {
        auto* graphic = object.Get<Graphic>();
        (graphic ? *graphic : object.Add<TouchArea>()).raycastTarget = true;
    });
}

Node Line(Direction direction, float gap, Vec2 alignment) {
    return Box().Size(0, 0).With<LinearLayout>([=](LinearLayout& line) {
        line.direction = direction;
        line.gap = gap;
        line.alignment = alignment;
    });
}

/// Stretches across the parent and hangs from its top or left edge.
void HangFromStart(RectTransform& content, Direction direction) {
    // `Direction` is 0 or 1, so this is the other axis.
    const int across = 1 - direction;
    // Content that already stretches keeps its margins. A fixed size must go, since it would be
    // added to the span: 100 in a view 300 wide would make 400.
    if (!content.Stretches(across)) content.sizeDelta[across] = content.anchoredPosition[across] = 0;
    content.anchorMin[across] = 0;
    content.anchorMax[across] = 1;
    // The comparison becomes 1 for the top edge or 0 for the left one.
    content.anchorMin[direction] = content.anchorMax[direction] = content.pivot[direction] = direction == Vertical;
    // `ScrollView::Offset` reads this coordinate, so zero means scrolled to the start.
    content.anchoredPosition[direction] = 0;
}

template <class Kind>
Node ScrollWindow(Node content, Direction direction) {
    // Touchable, so that a drag can also begin where the content leaves a gap.
    return Masked(Touchable(Box())).With<Kind>([content = std::move(content), direction](Kind& view) {
        view.direction = direction;
        view.content = BuildPart<RectTransform>(content, view);
        HangFromStart(*view.content, direction);
    });
}

}  // namespace

Node Picture(std::string_view address) {
    // The step may run after the caller's characters are gone, so it owns a copy.
    return Box().With<Image>([address = std::string(address)](Image& image) {
        if (!address.empty()) image.SetSprite(address);
        image.SetNativeSize();
    });
}

Node Icon(std::string_view address, float size) {
    return Picture(address).Size(size, size).With<Image>([](Image& image) { image.preserveAspect = true; });
}

Node Solid(Color color) {
    return Box().With<Image>().Tint(color);
}

Node Filled(std::string_view address, Image::Fill fill, float amount) {
    return Picture(address).With<Image>([=](Image& image) {
        image.fill = fill;
        image.fillAmount = amount;
    });
}

Node Faded(Node node, float alpha) {
    return std::move(node).With<CanvasGroup>([=](CanvasGroup& group) { group.alpha = alpha; });
}

Node Masked(Node node) {
    return std::move(node).With<Mask>();
}

Node Lifted(Node node, int order) {
    return std::move(node).With<SortOverride>([=](SortOverride& sort) { sort.order = order; });
}

Node Row(float gap, Vec2 alignment) {
    return Line(Horizontal, gap, alignment);
}

Node Column(float gap, Vec2 alignment) {
    return Line(Vertical, gap, alignment);
}

Node Grid(int columns, Vec2 cellSize, Vec2 gap, Vec2 alignment) {
    // Checked while the node is described, before anything is built.
    Require(columns > 0, "a grid has a column");
    return Box().Size(0, 0).With<GridLayout>([=](GridLayout& grid) {
        grid.columns = columns;
        grid.cellSize = cellSize;
        grid.gap = gap;
        grid.alignment = alignment;
    });
}

Node Padded(Node group, float x, float y) {
    return std::move(group).Then([=](SceneObject& object) {
        // Finds a row, column or grid through their common base, so the layout must be on the
        // object before this step runs.
        auto* layout = object.Get<LayoutGroup>();
        Require(layout != nullptr, "what is padded is a row, a column or a grid");
        layout->padding = {x, y};
    });
}

Node Unmanaged(Node node) {
    return std::move(node).With<IgnoreLayout>();
}

Node Fitted(Node node) {
    return std::move(node).With<ContentFitter>();
}

Node FittedHeight(Node node) {
    // The width stays as the node or its parent sets it.
    return std::move(node).With<ContentFitter>([](ContentFitter& fitter) { fitter.fitWidth = false; });
}

Node Clickable(Node node) {
    return Touchable(std::move(node)).With<Button>([](Button& button) {
        // Looked up when the step runs, so the image has to be in place by then.
        button.targetImage = button.Owner().GetInChildren<Image>();
    });
}

Node SliderBar(Node track, Node fill, Node knob) {
    // The knob is touchable as well: where it sticks out past the track, a press on it still goes
    // up to the slider.
    return Touchable(std::move(track))
        .With<Slider>([fill = std::move(fill), knob = Touchable(std::move(knob))](Slider& slider) {
            slider.fill = BuildPart<Image>(fill, slider);
            slider.knob = BuildPart<RectTransform>(knob, slider);
            // Brings fill and knob into line with the value at once, without raising
            // `onValueChanged`.
            slider.SetValueWithoutNotify(0);
        });
}

Node TextField(Node background, Node label) {
    return Touchable(std::move(background)).With<InputField>([label = std::move(label)](InputField& field) {
        field.label = BuildPart<Label>(label, field);
    });
}

Node Stick(Node base, Node knob) {
    // Filling the parent lets a touch anywhere in it reach the stick.
    return Touchable(Box().Fill()).With<Joystick>([base = std::move(base), knob = std::move(knob)](Joystick& stick) {
        stick.base = BuildPart<RectTransform>(base, stick);
        // Built beneath the base and not the stick, so the knob moves along with the base.
        stick.knob = BuildPart<RectTransform>(knob, *stick.base);
    });
}

Node Scroller(Node content, Direction direction) {
    return ScrollWindow<ScrollView>(std::move(content), direction);
}

Node List(Node cell, float cellSize, Direction direction, float padding) {
    Require(cellSize > 0, "a list's cells have a size");
    // The content starts as an empty box; the cell is only stored as a template here, not built.
    return ScrollWindow<ListView>(Box().Size(0, 0), direction)
        .With<ListView>([cell = std::move(cell), cellSize, padding](ListView& list) {
            list.cellTemplate = cell;
            list.cellSize = cellSize;
            list.padding = padding;
        });
}

Node ScrollTrack(Node thumb, float thickness) {
    // `Scrollbar::LateUpdate` moves only the thumb's anchors, so the thumb has to fill the span
    // between them.
    return Touchable(Box()).With<Scrollbar>([thumb = std::move(thumb).Fill(), thickness](Scrollbar& bar) {
        // The direction is read once, here, so the track must be built beneath a view whose
        // direction is already set.
        const auto* view = bar.Owner().GetInParents<ScrollView>();
        Require(view != nullptr, "a scroll bar lies in a scroll view");
        auto& track = *bar.Owner().Get<RectTransform>();
        const bool upright = view->direction == Vertical;
        // Upright, the anchors run from (1, 0) to (1, 1) and the pivot lies on the right edge, so
        // a thickness of 12 extends inward and the length follows the view.
        track.anchorMin = upright ? Vec2(1, 0) : Vec2(0);
        track.anchorMax = upright ? Vec2(1) : Vec2(1, 0);
        track.pivot = upright ? Vec2(1, 0.5f) : Vec2(0.5f, 0);
        track.sizeDelta = upright ? Vec2(thickness, 0) : Vec2(0, thickness);
        bar.thumb = BuildPart<RectTransform>(thumb, bar);
    });
}

}  // namespace Ember
