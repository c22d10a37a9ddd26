#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Ember {

class Playback;

/// The object that a tween changes: given outright, or as the name of an object (or of the field bound to it)
/// below the tween's owner, looked up when the tween plays. The empty name is the owner's own object.
struct TweenTarget {
    TweenTarget(const char* name) : name(name) {}
    TweenTarget(std::string name) : name(std::move(name)) {}
    TweenTarget(SceneObject& object) : object(object), named(false) {}
    TweenTarget(const Component& component) : TweenTarget(component.Owner()) {}
    template <class T>
    TweenTarget(const Handle<T>& handle) : TweenTarget(*handle) {}

    std::string name;
    Handle<SceneObject> object;
    bool named = true;
};

/// The values that a tween passes through. `1`: from wherever it is to 1. `{0, 1}`: from 0 to 1.
/// `{0, 8, -8, 0}`: through each, evenly spaced.
struct TweenKeys {
    TweenKeys(float to) : values{to} {}
    TweenKeys(std::initializer_list<float> values) : values(values) {}

    std::vector<float> values;
};

/// A number of a scene object that tweens can change.
struct TweenProperty {
    float (*get)(SceneObject&);
    void (*set)(SceneObject&, float);
};

/// Watches a tween that was started. Dropping it does not stop the tween.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Playback> playback) : playback(std::move(playback)) {}

    bool IsPlaying() const;
    /// Stops it where it is; calls still ahead are not made.
    void Kill() const;
    /// Jumps to its end and makes the calls still ahead.
    void Complete() const;

private:
    std::weak_ptr<Playback> playback;
};

/// The description of a motion, which can be played any number of times, or be a clip of an `Animator`:
///
///     Tween::Fade(toast, {0, 1}, 0.3f).With(Tween::MoveY(toast, 400, 0.3f))
///         .Wait(1)
///         .Then(Tween::Fade(toast, 0, 0.3f))
///         .Then([toast] { toast->SetActive(false); })
///         .Play(*this);
///
/// A part that names its first value shows it from the moment of `Play`, even when it starts later.
class [[nodiscard]] Tween {
public:
    enum class Repeat { Restart, Yoyo };
    static constexpr int forever = -1;

    /// The local position, which for a widget is its offset from where the layout put it.
    static Tween MoveX(TweenTarget target, TweenKeys keys, float seconds);
    static Tween MoveY(TweenTarget target, TweenKeys keys, float seconds);
    static Tween Move(const TweenTarget& target, Vec2 to, float seconds);
    static Tween Scale(TweenTarget target, TweenKeys keys, float seconds);
    static Tween ScaleX(TweenTarget target, TweenKeys keys, float seconds);
    static Tween ScaleY(TweenTarget target, TweenKeys keys, float seconds);
    /// In degrees, counter-clockwise.
    static Tween Rotate(TweenTarget target, TweenKeys keys, float seconds);
    /// The opacity of a widget with all below it, through a `CanvasGroup` that is added if need be.
    static Tween Fade(TweenTarget target, TweenKeys keys, float seconds);
    /// The alpha of the widget's own graphic.
    static Tween Alpha(TweenTarget target, TweenKeys keys, float seconds);
    /// An image's fill amount.
    static Tween Fill(TweenTarget target, TweenKeys keys, float seconds);
    /// The whole number that a label shows.
    static Tween Count(TweenTarget target, TweenKeys keys, float seconds);
    /// Shows or hides an object, in no time.
    static Tween Show(TweenTarget target, bool shown = true);
    /// Any other number.
    static Tween Value(float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Delay(float seconds);

    /// Runs `other` alongside, from the start of the part added last.
    Tween With(Tween other) &&;
    /// These follow the end of everything so far.
    Tween Then(Tween next) &&;
    Tween Then(std::function<void()> call) &&;
    Tween Wait(float seconds) &&;
    /// Puts off the start of everything so far.
    Tween After(float seconds) &&;
    /// The curve of everything so far; `OutQuad` until then.
    Tween Eased(Ease ease) &&;

    // These hold for the whole, so they come last.

    Tween Loop(int times = forever, Repeat how = Repeat::Restart) &&;
    Tween Unscaled(bool value = true) &&;
    Tween Tagged(std::string value) &&;

    /// It advances before each frame's `LateUpdate`, whether or not its owner is shown, and ends with its owner.
    TweenHandle Play(Component& owner) const;
    TweenHandle Play(SceneObject& owner) const;

    /// Of one pass.
    float Seconds() const { return seconds; }

private:
    friend class Playback;

    /// One number over one stretch of time, or one call.
    struct Track {
        float start = 0;
        float seconds = 0;
        Ease ease = Ease::OutQuad;
        TweenTarget target = "";
        const TweenProperty* property = nullptr;
        std::vector<float> keys;
        std::function<void(float)> apply;  ///< When there is no property.
    };

    static Tween Of(const TweenProperty& property, TweenTarget target, TweenKeys keys, float seconds);
    static Tween Of(Track track);
    Tween Insert(Tween other, float at) &&;

    std::vector<Track> tracks;
    float seconds = 0;
    float lastStart = 0;
    int passes = 1;
    Repeat repeat = Repeat::Restart;
    bool unscaled = false;
    std::string tag;
};

/// All the tweens that are playing.
namespace Tweens {

void Kill(const Object& owner);
void Kill(std::string_view tag);
void Complete(const Object& owner);
void Complete(std::string_view tag);

/// False while a tween or clip that will end is changing the object, one above it or one below it.
bool HaveSettled(const SceneObject& object);

/// For the frame loop.
void Update();
void Reset();

}  // namespace Tweens
}  // namespace Ember
