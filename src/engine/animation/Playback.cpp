/*
 * Runs tweens from one shared list. Start copies a description into a run, resolves its targets,
 * shows its first values and lists it; from then on `Tweens::Update` advances it once per call.
 * Advance turns time into a moment of the current pass, Seek picks the tracks that lie between the
 * last moment and the new one, and Apply writes their values. Ending a run only sets a flag, or
 * follows from its owner being gone; Update drops such runs from the list after the walk over it
 * is over.
 */
#include "engine/animation/Playback.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Require.h"
#include "engine/platform/Clock.h"

namespace Ember {
namespace {

/// Beyond every track, whatever rounding has done to their starts.
constexpr float afterTheEnd = std::numeric_limits<float>::max();
// Below 0, so that a call at moment 0, which also ends at 0, still passes the `end > from` test in
// Seek.
constexpr float beforeTheStart = -1;

// Shares ownership with whoever keeps storage for reuse; handles only watch.
std::vector<std::shared_ptr<Playback>> playbacks;

/// The value at `position`, from 0 to 1, along evenly spaced keys; beyond that range the outer spans go on.
float Sample(const std::vector<float>& keys, float position) {
    // Needs at least two keys. For {0, 8, -8, 0} at 0.5 there are 3 spans, so `along` is 1.5 and
    // the result lies halfway from 8 to -8, at 0. At position 1 the span is held to the last one
    // with a fraction of 1, which gives the last key.
    const int spans = static_cast<int>(keys.size()) - 1;
    const float along = position * static_cast<float>(spans);
    const int span = std::clamp(static_cast<int>(along), 0, spans - 1);
    return std::lerp(keys[span], keys[span + 1], along - static_cast<float>(span));
}

/// Leaves out those started meanwhile. An action that throws ends its tween.
template <class Action>
void ForEachPlaying(Action action) {
    // Goes by index and a count taken beforehand, because an action may start tweens, which can
    // move the list's storage, or empty the list through Reset.
    for (size_t i = 0, count = playbacks.size(); i < std::min(count, playbacks.size()); ++i) {
        // A copy, so that the run outlives its own action even if the list lets go of it.
        const std::shared_ptr<Playback> playback = playbacks[i];
        if (!playback->IsPlaying()) continue;
        try {
            action(*playback);
        } catch (const std::exception& error) {
            playback->Kill();
            Log::Escaped(error, typeid(Tween));
        }
    }
}

}  // namespace

TweenHandle Playback::Start(const Tween& tween, const Object& owner, SceneObject& root) {
    std::shared_ptr<Playback> none;
    // An empty pointer has a use count of 0, so this makes a new run.
    return Start(tween, owner, root, none, nullptr);
}

TweenHandle Playback::Start(const Tween& tween, const Object& owner, SceneObject& root, std::shared_ptr<Playback>& last,
                            std::vector<RestValue>* rest) {
    // With a second holder it is still listed, and may even be making the call that led here.
    if (last.use_count() != 1) last = std::make_shared<Playback>();
    const std::shared_ptr<Playback> playback = last;
    playback->Load(tween, owner, root);
    // Has to come before the first values are shown, which would overwrite the numbers to be
    // recorded.
    if (rest) playback->RecordRest(*rest);
    playback->ShowFirstValues();
    // Listed last: if a lookup or a first value throws, the run is never advanced.
    playbacks.push_back(playback);
    return TweenHandle(playback);
}

void Playback::Load(const Tween& description, const Object& newOwner, SceneObject& newRoot) {
    // A copy, because playing writes found objects and starting keys into the tracks, while the
    // description must stay fit for playing again under another root.
    tween = description;
    owner = newOwner.Id();
    root = newRoot;
    elapsed = 0;
    shown = beforeTheStart;
    pass = 0;
    ended = false;

    // The sort allocates, even when it has nothing to do.
    if (!std::ranges::is_sorted(tween.tracks, {}, &Track::start))
        std::ranges::stable_sort(tween.tracks, {}, &Track::start);
    for (Track& track : tween.tracks) {
        TweenTarget& target = track.target;
        if (!track.property || !target.named) continue;
        target.object = target.name.empty() ? &newRoot : newRoot.Find(target.name);
        if (!target.object) FailPrecondition("the tweened object " + target.name + " is below " + newRoot.name);
    }
}

// Properties are told apart by address. A fade in followed by a fade out of one object yields a
// single entry, and an entry already in `rest` from an earlier run is kept as it is.
void Playback::RecordRest(std::vector<RestValue>& rest) const {
    for (const Track& track : tween.tracks) {
        const auto isListed = [&](const RestValue& one) {
            return one.property == track.property && one.object == track.target.object;
        };
        if (!track.target.object || std::ranges::any_of(rest, isListed)) continue;
        rest.push_back({track.target.object, track.property, track.property->get(*track.target.object)});
    }
}

void Playback::ShowFirstValues() {
    for (auto track = tween.tracks.begin(); track != tween.tracks.end(); ++track) {
        if (!track->target.object || track->keys.size() < 2) continue;
        const auto sameNumber = [&](const Track& other) {
            return other.property == track->property && other.target.object == track->target.object;
        };
        // The search takes in single-key tracks too. If a number is first moved from wherever it
        // is and only later from a named value, that later value is not shown early, as it would
        // spoil the first track's start.
        if (std::none_of(tween.tracks.begin(), track, sameNumber)) Apply(*track, 0);
    }
}

void Playback::Advance() {
    elapsed += tween.unscaled ? Time().unscaledDeltaTime : Time().deltaTime;
    // More than one pass can fit into a frame: with passes of 1 second and 2.3 elapsed, two are
    // finished in full and the third is shown at 0.3. Subtracting instead of zeroing keeps loops
    // in time. A tween of no length has a single pass, so the loop ends.
    while (IsPlaying() && elapsed >= tween.seconds) {
        Seek(IsBackward() ? beforeTheStart : afterTheEnd);
        elapsed -= tween.seconds;
        BeginNextPass();
    }
    Seek(IsBackward() ? tween.seconds - elapsed : elapsed);
}

void Playback::BeginNextPass() {
    if (++pass == tween.passes) ended = true;
    // A yoyo keeps `shown` at the end it has reached and turns round from there. A restart forgets
    // it, so that all tracks are crossed anew.
    if (ended || tween.repeat == Tween::Repeat::Yoyo) return;
    shown = beforeTheStart;
    ShowFirstValues();
}

void Playback::Complete() {
    // An endless tween only finishes its current pass; a finite one runs all that remain, so that
    // their calls are made as often as in normal play.
    const int lastPass = tween.passes == Tween::forever ? pass : tween.passes - 1;
    while (IsPlaying() && pass <= lastPass) {
        Seek(IsBackward() ? beforeTheStart : afterTheEnd);
        // Beginning another pass of an endless tween would put the first values back.
        if (pass == lastPass) break;
        BeginNextPass();
    }
    ended = true;
}

void Playback::Seek(float to) {
    // Noted first, so that a call that completes its own tween is not made twice.
    const float from = std::exchange(shown, to);
    const bool forward = to >= from;
    const size_t count = tween.tracks.size();
    // Tracks are sorted by start and walked backwards in a backward pass, so the track nearest to
    // the new moment has the last word on a number. Asking IsPlaying each time lets a call kill
    // its own tween midway.
    for (size_t i = 0; i < count && IsPlaying(); ++i) {
        Track& track = tween.tracks[forward ? i : count - 1 - i];
        const float end = track.start + track.seconds;
        // A call at 2 is made going from 1.9 to 2, and not again from 2 on, as its end no longer
        // exceeds `from`. Tracks without length are left out going backwards, so a yoyo makes its
        // calls on forward passes only.
        const bool crossed =
            forward ? track.start <= to && end > from : track.seconds > 0 && track.start < from && end >= to;
        // A track from 1 to 3 is at (2 - 1) / 2 = 0.5 at moment 2. The cap at `end + 1` keeps the
        // division from overflowing for `afterTheEnd`, and the curve still answers with 1.
        if (crossed) Apply(track, track.seconds > 0 ? (std::min(to, end + 1) - track.start) / track.seconds : 1);
    }
}

void Playback::Apply(Track& track, float progress) {
    const auto value = [&] { return Sample(track.keys, Evaluate(track.ease, progress)); };
    if (!track.property) {
        track.apply(track.keys.empty() ? 0 : value());
    } else if (SceneObject* object = track.target.object.Get()) {
        // The start is read when the track is first reached, not at Play, as parts before it may
        // change the number. With an opacity of 0.4, {1} becomes {0.4, 1} and stays so for later
        // passes. It must precede `value()`, since Sample needs two keys.
        if (track.keys.size() == 1) track.keys.insert(track.keys.begin(), track.property->get(*object));
        track.property->set(*object, value());
    }
}

bool Playback::Unsettles(const SceneObject& object) const {
    // Endless tweens do not count, or an object with an idle loop would never settle.
    if (!IsPlaying() || tween.passes == Tween::forever) return false;
    return std::ranges::any_of(tween.tracks, [&](const Track& track) {
        // A call does not say what it changes, so the root under which the tween plays is tested
        // instead.
        if (!track.property) return root && root->IsSelfOrBelow(object);
        const SceneObject* target = track.target.object.Get();
        return target && (target->IsSelfOrBelow(object) || object.IsSelfOrBelow(*target));
    });
}

namespace Tweens {

void Kill(const Object& owner) {
    ForEachPlaying([&](Playback& one) {
        if (one.IsOwnedBy(owner)) one.Kill();
    });
}

void Kill(std::string_view tag) {
    ForEachPlaying([&](Playback& one) {
        if (one.HasTag(tag)) one.Kill();
    });
}

void Complete(const Object& owner) {
    ForEachPlaying([&](Playback& one) {
        if (one.IsOwnedBy(owner)) one.Complete();
    });
}

void Complete(std::string_view tag) {
    ForEachPlaying([&](Playback& one) {
        if (one.HasTag(tag)) one.Complete();
    });
}

bool HaveSettled(const SceneObject& object) {
    return std::ranges::none_of(playbacks, [&](const auto& one) { return one->Unsettles(object); });
}

void Update() {
    ForEachPlaying([](Playback& one) { one.Advance(); });
    // Until this point a finished run is held by the list as well, which keeps Start from reusing
    // its storage.
    std::erase_if(playbacks, [](const auto& one) { return !one->IsPlaying(); });
}

void Reset() {
    playbacks.clear();
}

}  // namespace Tweens
}  // namespace Ember
