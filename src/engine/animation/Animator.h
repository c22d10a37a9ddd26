#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Playback.h"
#include "engine/ui/Node.h"

namespace Ember {

/// Plays named clips on its object and those below it, one clip to a layer. A clip's events are its calls.
///
/// A clip leaves things as it ended, and so does one replaced by another. The state "None", which every animator
/// has, puts back all that its layer has changed; hiding the object does that on every layer.
class Animator : public Component {
public:
    static constexpr std::string_view none = "None";

    /// Holds for clips started from now on.
    bool unscaledTime = false;
    /// Played on layer 0 whenever the object is shown.
    std::string defaultState;

    /// Replaces a state of the same name.
    void AddState(std::string name, Tween clip);
    bool HasState(std::string_view name) const;

    /// Starts the state from its beginning. Does nothing on a hidden object.
    void Play(std::string_view state, int layer = 0);
    /// The state last played there, finished or not.
    std::string_view State(int layer = 0) const;
    bool IsPlaying(int layer = 0) const;

    /// A parameter that was never set is 0 or false.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Whenever a parameter changes, layer 0 goes to the state of the first rule that holds.
    void AddRule(std::string state, std::function<bool(const Animator&)> holds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Layer {
        std::string state{none};
        TweenHandle playing;
        std::vector<RestValue> rest;
        /// The last run of each clip, so that playing it again need not allocate.
        std::map<const Tween*, std::shared_ptr<Playback>> runs;
    };
    struct Rule {
        std::string state;
        std::function<bool(const Animator&)> holds;
    };

    void Rewind(Layer& layer);
    void FollowRules();

    std::map<std::string, Tween, std::less<>> states;
    std::map<std::string, float, std::less<>> parameters;
    std::map<int, Layer> layers;
    std::vector<Rule> rules;
};

/// Gives a widget's animator a state, and the widget an animator on unscaled time if it has none:
///
///     Box().Then(Clip("Shake", Tween::Rotate("icon", {0, 8, -8, 0}, 0.4f).Wait(1).Loop()))
Node::Step Clip(std::string state, Tween clip);
/// The same for a clip that plays by itself whenever the widget is shown.
Node::Step AutoClip(Tween clip);

}  // namespace Ember
