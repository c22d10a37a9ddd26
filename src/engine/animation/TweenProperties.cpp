// The numbers of scene objects and widgets that tweens know how to change.

#include <cstdlib>

#include <glm/trigonometric.hpp>

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember {
namespace {

// Fetches a component that the property cannot do without, and fails with the object's name and
// the missing type.
template <class T>
T& Needed(SceneObject& object) {
    T* component = object.Get<T>();
    if (!component) FailPrecondition("the tweened object " + object.name + " has a " + TypeName(typeid(T)));
    return *component;
}

// Each pairing of vector and axis is a property with an address of its own, by which Playback
// tells numbers apart. Only one axis is written, so tweens of x and y can run side by side.
template <Vec3 SceneObject::*vector, int axis>
constexpr TweenProperty coordinate{[](SceneObject& object) { return (object.*vector)[axis]; },
                                   [](SceneObject& object, float value) { (object.*vector)[axis] = value; }};

// The angle is read back between -180 and 180 degrees. An object set to 270 reads as -90, so a
// tween from there to 360 turns through 450 degrees; name both keys where the path matters.
// Writing replaces the whole rotation, including any tilt about the other axes.
constexpr TweenProperty rotation{
    [](SceneObject& object) { return glm::degrees(glm::roll(object.localRotation)); },
    [](SceneObject& object, float degrees) { object.localRotation = RotationZ(glm::radians(degrees)); }};

// Clamped on writing, because curves such as `OutBack` overshoot: 1.1 is stored as 1. Reading can
// add the group as well.
constexpr TweenProperty opacity{
    [](SceneObject& object) { return object.GetOrAdd<CanvasGroup>().alpha; },
    [](SceneObject& object, float value) { object.GetOrAdd<CanvasGroup>().alpha = std::clamp(value, 0.f, 1.f); }};

// Unlike opacity, this needs its component to be there already, for reading as for writing.
constexpr TweenProperty alpha{
    [](SceneObject& object) { return Needed<Graphic>(object).color.a; },
    [](SceneObject& object, float value) { Needed<Graphic>(object).color.a = std::clamp(value, 0.f, 1.f); }};

constexpr TweenProperty fill{
    [](SceneObject& object) { return Needed<Image>(object).fillAmount; },
    [](SceneObject& object, float value) { Needed<Image>(object).fillAmount = std::clamp(value, 0.f, 1.f); }};

// Without a first key, counting starts from the number that the text begins with, or from 0 if it
// begins with none. Values pass through float, so whole numbers beyond 16777216 may be rounded.
constexpr TweenProperty number{
    [](SceneObject& object) { return std::strtof(Needed<Label>(object).GetText().c_str(), nullptr); },
    [](SceneObject& object, float value) { Needed<Label>(object).SetNumber(std::llround(value)); }};

// Any value but 0 means active, so a track with a length would switch at the first value off 0
// rather than halfway.
constexpr TweenProperty activity{[](SceneObject& object) { return object.ActiveSelf() ? 1.f : 0.f; },
                                 [](SceneObject& object, float value) { object.SetActive(value != 0); }};

}  // namespace

Tween Tween::MoveX(TweenTarget target, TweenKeys keys, float seconds) {
    return Of(coordinate<&SceneObject::localPosition, 0>, std::move(target), std::move(keys), seconds);
}

Tween Tween::MoveY(TweenTarget target, TweenKeys keys, float seconds) {
    return Of(coordinate<&SceneObject::localPosition, 1>, std::move(target), std::move(keys), seconds);
}

Tween Tween::Move(const TweenTarget& target, Vec2 to, float seconds) {
    // Each axis has a single key and so sets out from its own current coordinate.
    return MoveX(target, to.x, seconds).With(MoveY(target, to.y, seconds));
}

Tween Tween::ScaleX(TweenTarget target, TweenKeys keys, float seconds) {
    return Of(coordinate<&SceneObject::localScale, 0>, std::move(target), std::move(keys), seconds);
}

Tween Tween::ScaleY(TweenTarget target, TweenKeys keys, float seconds) {
    return Of(coordinate<&SceneObject::localScale, 1>, std::move(target), std::move(keys), seconds);
}

Tween Tween::Scale(TweenTarget target, TweenKeys keys, float seconds) {
    // Copies are taken here because the next line moves both arguments away. With a single key,
    // each axis starts from its own current scale.
    Tween across = ScaleX(target, keys, seconds);
    return std::move(across).With(ScaleY(std::move(target), std::move(keys), seconds));
}

Tween Tween::Rotate(TweenTarget target, TweenKeys keys, float seconds) {
    return Of(rotation, std::move(target), std::move(keys), seconds);
}

Tween Tween::Fade(TweenTarget target, TweenKeys keys, float seconds) {
    return Of(opacity, std::move(target), std::move(keys), seconds);
}

Tween Tween::Alpha(TweenTarget target, TweenKeys keys, float seconds) {
    return Of(alpha, std::move(target), std::move(keys), seconds);
}

Tween Tween::Fill(TweenTarget target, TweenKeys keys, float seconds) {
    return Of(fill, std::move(target), std::move(keys), seconds);
}

Tween Tween::Count(TweenTarget target, TweenKeys keys, float seconds) {
    return Of(number, std::move(target), std::move(keys), seconds);
}

Tween Tween::Show(TweenTarget target, bool shown) {
    // Having one key, it changes nothing before its moment comes. Having no length, it is skipped
    // in the backward pass of a yoyo, which therefore does not undo it.
    return Of(activity, std::move(target), shown ? 1.f : 0.f, 0);
}

}  // namespace Ember
