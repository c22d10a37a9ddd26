/*
 * Plays named clips on numbered layers and restores what they changed. Play starts a clip's
 * Playback with the layer's rest list, and Rewind stops the layer and writes the values in that
 * list back. Parameters and rules steer only layer 0, through FollowRules, which runs when a
 * parameter changes, a rule is added or the object is shown.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"

namespace Ember {

void Animator::AddState(std::string name, Tween clip) {
    states.insert_or_assign(std::move(name), std::move(clip));
}

bool Animator::HasState(std::string_view name) const {
    return name == none || states.contains(name);
}

void Animator::Play(std::string_view state, int layerIndex) {
    // The name is checked before visibility, so an unknown state is reported on a hidden object
    // too.
    if (!HasState(state)) return Log::Fault("The animator of {} has no state {}", Owner().name, state);
    if (!Owner().ActiveInHierarchy()) return;

    Layer& layer = layers[layerIndex];
    if (state == none) return Rewind(layer);
    layer.playing.Kill();
    layer.state = state;
    Tween& clip = states.find(state)->second;
    // The clip is changed in place because its address is the key in runs.
    clip = std::move(clip).Unscaled(unscaledTime);
    layer.playing = Playback::Start(clip, *this, Owner(), layer.runs[&clip], &layer.rest);
}

void Animator::Rewind(Layer& layer) {
    layer.playing.Kill();
    layer.state = none;
    // The list is taken out first, so the layer starts its next clip with an empty one. Objects
    // destroyed meanwhile are skipped.
    for (const RestValue& rest : std::exchange(layer.rest, {})) {
        if (rest.object) rest.property->set(*rest.object, rest.value);
    }
}

std::string_view Animator::State(int layer) const {
    const auto found = layers.find(layer);
    // The view points into the layer's own string, so it should not be kept across a later Play or
    // Rewind.
    return found == layers.end() ? none : std::string_view(found->second.state);
}

bool Animator::IsPlaying(int layer) const {
    const auto found = layers.find(layer);
    return found != layers.end() && found->second.playing.IsPlaying();
}

void Animator::SetFloat(std::string_view name, float value) {
    auto found = parameters.find(name);
    if (found == parameters.end()) found = parameters.emplace(name, 0).first;
    // Setting the same value again does not evaluate the rules.
    if (std::exchange(found->second, value) != value) FollowRules();
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::AddRule(std::string state, std::function<bool(const Animator&)> holds) {
    rules.push_back({std::move(state), std::move(holds)});
    FollowRules();
}

void Animator::FollowRules() {
    const auto rule = std::ranges::find_if(rules, [this](const Rule& one) { return one.holds(*this); });
    // Rules are tried in the order they were added. A state already set on layer 0 is not
    // restarted, even if its clip has finished, and when no rule holds the current state stays.
    if (rule != rules.end() && rule->state != State()) Play(rule->state);
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
    // A rule that already holds replaces the default state at once.
    FollowRules();
}

void Animator::OnDisable() {
    // From the top down: a higher layer may have first met a number while a lower one had it.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) Rewind(layer->second);
}

Node::Step Clip(std::string state, Tween clip) {
    return [state = std::move(state), clip = std::move(clip)](SceneObject& object) {
        if (!object.Get<Animator>()) object.Add<Animator>().unscaledTime = true;
        // The step keeps its own clip and gives each object a copy, so it can be applied to
        // several widgets.
        object.Get<Animator>()->AddState(state, clip);
    };
}

Node::Step AutoClip(Tween clip) {
    // With one fixed name, a second AutoClip on the same widget replaces the first.
    constexpr const char* state = "Auto";
    return [addState = Clip(state, std::move(clip))](SceneObject& object) {
        addState(object);
        object.Get<Animator>()->defaultState = state;
    };
}

}  // namespace Ember
