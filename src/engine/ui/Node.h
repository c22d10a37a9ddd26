#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Require.h"
#include "engine/base/TypeName.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Ember {

/// A field of a view together with its name, which the widget bound to it takes. Write `FIELD(closeBtn)`.
template <class T>
struct Field {
    const char* name;
    T& target;
};
#define FIELD(member) (::Ember::Field<decltype(member)>{#member, member})

/// The recipe for a widget and those below it. A layout is one expression of nodes that reads like the screen:
///
///     return Box().Size(900, 600).Children({
///         Picture("icons/coin").TopLeft(40, 40).Size(96, 96),
///         Theme::GoldButton("UI_Confirm").Bottom(60).Bind(FIELD(confirmBtn)),
///     });
///
/// Steps apply in the order written, so a later one overrides what a shared part has set. A node that binds no field
/// can be built any number of times, which makes it the template of a list's cells.
class [[nodiscard]] Node {
public:
    using Step = std::function<void(SceneObject&)>;

    /// Makes the widgets below `parent`. Nothing wakes until all of them exist and every field is bound.
    SceneObject& Build(SceneObject& parent) const;
    /// Applies the recipe to an object that exists already.
    void ApplyTo(SceneObject& object) const;

    // Placing. Each pins the widget's own edge or corner that far inside the same one of its parent;
    // a second number slides it along that edge, rightward or upward.

    Node Centre(float x = 0, float y = 0) &&;
    Node Top(float inset, float x = 0) &&;
    Node Bottom(float inset, float x = 0) &&;
    Node Left(float inset, float y = 0) &&;
    Node Right(float inset, float y = 0) &&;
    Node TopLeft(float left, float top) &&;
    Node TopRight(float right, float top) &&;
    Node BottomLeft(float left, float bottom) &&;
    Node BottomRight(float right, float bottom) &&;
    Node Size(float width, float height) &&;
    Node Width(float width) &&;
    Node Height(float height) &&;
    /// Stretches over the parent, less these margins.
    Node Fill(float margin = 0) &&;
    Node Fill(float left, float top, float right, float bottom) &&;
    /// Stretches across the parent, keeping the vertical place and the height.
    Node FillWidth(float left = 0, float right = 0) &&;
    Node Pivot(float x, float y) &&;
    Node Scale(float scale) &&;
    Node Rotate(float degrees) &&;

    // Content

    Node Named(std::string name) &&;
    Node Hidden() &&;
    /// The colour of the widget's own graphic.
    Node Tint(Color color) &&;
    /// Lets the widget's own graphic stop touches.
    Node Blocking() &&;
    /// Appends children; later ones are drawn on top.
    Node Children(std::vector<Node> children) &&;
    Node Then(Step step) &&;

    /// Adds a component, unless the widget has one of that class.
    template <class T>
    Node With() && {
        return std::move(*this).Then([](SceneObject& object) { object.GetOrAdd<T>(); });
    }
    /// The same, and sets it up.
    template <class T>
    Node With(std::function<void(T&)> setUp) && {
        return std::move(*this).Then([setUp](SceneObject& object) { setUp(object.GetOrAdd<T>()); });
    }

    /// Points the field at this widget, or at the first component of the field's class on or below it.
    template <class T>
    Node Bind(Field<Handle<T>> field) && {
        return std::move(*this).Then([field](SceneObject& object) { field.target = Claim<T>(object, field.name); });
    }
    /// Appends to a list of widgets; they are named "field[0]", "field[1]" and so on.
    template <class T>
    Node Bind(Field<std::vector<Handle<T>>> field) && {
        return std::move(*this).Then([field](SceneObject& object) {
            const std::string name = std::string(field.name) + '[' + std::to_string(field.target.size()) + ']';
            field.target.push_back(Claim<T>(object, name));
        });
    }

private:
    template <class T>
    static Handle<T> Claim(SceneObject& object, const std::string& name) {
        object.aliases.push_back(name);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            T* component = object.GetInChildren<T>();
            if (!component) FailPrecondition("the widget bound to " + name + " has a " + TypeName(typeid(T)));
            return component;
        }
    }

    Node Pin(Vec2 anchor, Vec2 offset) &&;

    std::vector<Step> steps;
};

/// A rectangle that shows nothing: a group, or a place for components.
Node Box();

/// A component that declares its own widgets: a panel, a list cell, a card.
class View : public Component {
public:
    /// Called once, before `Awake`. The outermost node describes the view's own object.
    virtual Node Layout() = 0;

    RectTransform& Transform() const { return *Owner().Get<RectTransform>(); }
};

/// A widget that is a `T` laid out by itself, and named after its class.
template <std::derived_from<View> T, class... Args>
Node Make(Args... args) {
    return Box().Then([args...](SceneObject& object) {
        object.name = TypeName(typeid(T));
        View& view = object.Add<T>(args...);
        view.Layout().ApplyTo(object);
    });
}

}  // namespace Ember
