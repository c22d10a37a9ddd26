/*
 * Builds a tween as a flat list of tracks, each with its start counted from the beginning of the
 * whole. The chained methods move the description from one to the next; `seconds` is the length so
 * far and `lastStart` the start of the latest part, which is where With places its own. Play hands
 * the finished description to Playback, and a handle reaches that run through a weak pointer, so
 * its methods do nothing once the run is gone.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Playback.h"
#include "engine/base/Require.h"

namespace Ember {

Tween Tween::Of(Track track) {
    Tween tween;
    tween.seconds = track.seconds;
    tween.tracks.push_back(std::move(track));
    return tween;
}

Tween Tween::Of(const TweenProperty& property, TweenTarget target, TweenKeys keys, float seconds) {
    Require(!keys.values.empty(), "a tween has a value to go to");
    return Of({.seconds = seconds, .target = std::move(target), .property = &property, .keys = std::move(keys.values)});
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) {
    return Of({.seconds = seconds, .keys = {from, to}, .apply = std::move(apply)});
}

Tween Tween::Delay(float seconds) {
    return Tween().Wait(seconds);
}

// Takes only the tracks and the length of `other`; its tag and its choice of time are dropped. A
// part of 0.5 seconds inserted at 1.3 into a tween of 1.3 makes it 1.8 long, while at 0 it leaves
// the length alone.
Tween Tween::Insert(Tween other, float at) && {
    Require(passes == 1 && other.passes == 1, "a tween loops as a whole, not in parts");
    for (Track& track : other.tracks) {
        track.start += at;
        tracks.push_back(std::move(track));
    }
    seconds = std::max(seconds, at + other.seconds);
    lastStart = at;
    return std::move(*this);
}

Tween Tween::With(Tween other) && {
    return std::move(*this).Insert(std::move(other), lastStart);
}

Tween Tween::Then(Tween next) && {
    return std::move(*this).Insert(std::move(next), seconds);
}

Tween Tween::Then(std::function<void()> call) && {
    // An empty function would throw when called, so it adds no track.
    if (!call) return std::move(*this);
    return std::move(*this).Then(Of({.apply = [call = std::move(call)](float) { call(); }}));
}

Tween Tween::Wait(float pause) && {
    // The pause counts as a part: a With after it starts together with the pause, not after it.
    lastStart = seconds;
    seconds += pause;
    return std::move(*this);
}

Tween Tween::After(float pause) && {
    for (Track& track : tracks) track.start += pause;
    seconds += pause;
    lastStart += pause;
    return std::move(*this);
}

Tween Tween::Eased(Ease ease) && {
    // Replaces curves that the parts were given earlier, too.
    for (Track& track : tracks) track.ease = ease;
    return std::move(*this);
}

Tween Tween::Loop(int times, Repeat how) && {
    // Advance takes off one pass length at a time, which would never finish for an endless loop of
    // no length.
    Require(seconds > 0 && (times > 0 || times == forever), "a loop takes time and runs at least once");
    passes = times;
    repeat = how;
    return std::move(*this);
}

Tween Tween::Unscaled(bool value) && {
    unscaled = value;
    return std::move(*this);
}

Tween Tween::Tagged(std::string value) && {
    tag = std::move(value);
    return std::move(*this);
}

TweenHandle Tween::Play(Component& owner) const {
    return Playback::Start(*this, owner, owner.Owner());
}

TweenHandle Tween::Play(SceneObject& owner) const {
    return Playback::Start(*this, owner, owner);
}

bool TweenHandle::IsPlaying() const {
    const auto running = playback.lock();
    return running && running->IsPlaying();
}

void TweenHandle::Kill() const {
    if (const auto running = playback.lock()) running->Kill();
}

void TweenHandle::Complete() const {
    if (const auto running = playback.lock()) running->Complete();
}

}  // namespace Ember
