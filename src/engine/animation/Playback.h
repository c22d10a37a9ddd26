#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Tween.h"

namespace Ember {

/// A number as it was before a tween changed it.
struct RestValue {
    Handle<SceneObject> object;
    const TweenProperty* property;
    float value;
};

/// One run of a tween. The game holds a `TweenHandle` instead.
class Playback {
public:
    static TweenHandle Start(const Tween& tween, const Object& owner, SceneObject& root);
    /// The same in the storage of `last`, if that run has been retired; `last` is the new run afterwards.
    /// Adds to `rest`, when given, each number that the tween will change and that is not listed there yet.
    static TweenHandle Start(const Tween& tween, const Object& owner, SceneObject& root,
                             std::shared_ptr<Playback>& last, std::vector<RestValue>* rest);

    /// By this frame's time.
    void Advance();
    void Kill() { ended = true; }
    void Complete();

    bool IsPlaying() const { return !ended && Object::Resolve(owner); }
    bool IsOwnedBy(const Object& object) const { return owner == object.Id(); }
    bool HasTag(std::string_view tag) const { return tween.tag == tag; }
    bool Unsettles(const SceneObject& object) const;

private:
    using Track = Tween::Track;

    void Load(const Tween& description, const Object& newOwner, SceneObject& newRoot);
    void RecordRest(std::vector<RestValue>& rest) const;
    void ShowFirstValues();
    /// Applies every track that lies between the last moment shown and this one.
    void Seek(float to);
    void Apply(Track& track, float progress);
    void BeginNextPass();
    bool IsBackward() const { return tween.repeat == Tween::Repeat::Yoyo && pass % 2 == 1; }

    Tween tween;
    ObjectId owner;
    Handle<SceneObject> root;
    float elapsed = 0;  ///< In this pass.
    float shown = -1;   ///< The moment of the tween last applied.
    int pass = 0;
    bool ended = false;
};

}  // namespace Ember
