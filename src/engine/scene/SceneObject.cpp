/*
 * Maintains the scene tree: ownership, activity, transforms and destruction. Activity changes in
 * two passes, first the flags of the whole subtree, then the component callbacks; `SetActive`,
 * `SetParent` and `DestroyImmediate` share this path. `Destroy` only queues the object, while
 * `DestroyImmediate` takes it out of the tree at once. Transforms are stored relative to the
 * parent and combined up the chain on request. Each scene hangs below a hidden root, which
 * `Parent` reports as null and the transforms leave out.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/base/Require.h"
#include "engine/scene/SceneRuntime.h"

namespace Ember {

SceneObject::SceneObject(std::string name, bool active) : name(std::move(name)), activeSelf(active) {}

SceneObject::~SceneObject() {
    for (const SceneObject* child : children) delete child;
}

SceneObject& SceneObject::Create(std::string name, Initially state) {
    return SceneRuntime::Instance().ActiveRoot().CreateChild(std::move(name), state);
}

SceneObject& SceneObject::CreateChild(std::string childName, Initially state) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName), state == Initially::Active));
    child.parent = this;
    // A new child has no components yet, so settling its flag is enough.
    child.PropagateActivity();
    return child;
}

void SceneObject::Destroy() {
    SceneRuntime::Instance().doomed.emplace_back(this);
}

void SceneObject::DestroyImmediate() {
    // Guards against a second call, including one from a callback that this call triggers.
    if (std::exchange(dying, true)) return;
    // With `dying` set the activity comes out false, so running components get `OnDisable` while
    // handles and the parent link still work. `OnDestroy` follows, and only then do the handles
    // expire.
    RefreshActivity();
    RetireComponents();
    ExpireHandles();
    // Leaving the parent's list also keeps the parent's destructor from deleting this object.
    Detach();
    // The memory lasts out the frame: the caller may well be one of these components.
    SceneRuntime::Instance().destroyed.emplace_back(this);
}

void SceneObject::RetireComponents() {
    // Walked by index because a callback may attach a component, which can reallocate the vector.
    // The children are copied below for the same reason.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Retire();
    for (SceneObject* child : std::vector(children)) child->RetireComponents();
}

void SceneObject::ExpireHandles() {
    // Marks the whole subtree, so descendants can no longer be moved elsewhere or become active.
    dying = true;
    Expire();
    for (const auto& component : components) component->Expire();
    for (SceneObject* child : children) child->ExpireHandles();
}

void SceneObject::DontDestroyOnLoad() {
    SetParent(&SceneRuntime::Instance().PersistentRoot());
}

bool SceneObject::IsNamed(std::string_view wanted) const {
    return name == wanted || std::ranges::find(aliases, wanted) != aliases.end();
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    const bool wasActive = activeInHierarchy;
    // Every flag is settled before the first callback, so callbacks see the whole subtree in its new state.
    PropagateActivity();
    if (activeInHierarchy != wasActive) ReconcileComponents();
}

void SceneObject::PropagateActivity() {
    const bool active = activeSelf && !dying && (!parent || parent->activeInHierarchy);
    // Children depend on this flag and their own state, so if it has not changed nothing below
    // needs a visit.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (SceneObject* child : children) child->PropagateActivity();
}

void SceneObject::ReconcileComponents() {
    for (size_t i = 0; i < components.size(); ++i) components[i]->Reconcile();
    // A callback may move or destroy siblings. Reconciling twice is harmless, so go back when the order has changed.
    for (size_t i = 0; i < children.size();) {
        SceneObject* child = children[i];
        child->ReconcileComponents();
        // If A in [A, B, C] removes itself, index 0 now holds B, so the walk starts again at 0 and
        // B is not skipped.
        i = i < children.size() && children[i] == child ? i + 1 : 0;
    }
}

SceneObject* SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

SceneObject* SceneObject::Find(std::string_view wanted) const {
    // The queue grows while it is walked, which visits the tree level by level, so a child is
    // found before a grandchild of the same name.
    std::vector<SceneObject*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* candidate = queue[i];
        if (candidate->IsNamed(wanted)) return candidate;
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

bool SceneObject::IsSelfOrBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsSelfOrBelow(ancestor));
}

void SceneObject::Detach() {
    if (parent) std::erase(std::exchange(parent, nullptr)->children, this);
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (dying) return;
    if (!newParent) newParent = &SceneRuntime::Instance().ActiveRoot();
    // A loop in the tree would make the recursive walks up and down it endless.
    Require(!newParent->IsSelfOrBelow(*this), "an object is not moved below itself");
    Detach();
    parent = newParent;
    parent->children.push_back(this);
    // The new parent may differ in activity, so moving an object can run its callbacks.
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already out of the list, so the count is one less: among three siblings the
    // highest index is 2, the end. The index is thus the object's final place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Mat4 SceneObject::LocalToWorld() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    // The parent's matrix goes on the left, so a point passes through the local transform first.
    return Parent() ? parent->LocalToWorld() * local : local;
}

Vec3 SceneObject::Position() const {
    return Parent() ? Vec3(parent->LocalToWorld() * Vec4(localPosition, 1)) : localPosition;
}

void SceneObject::SetPosition(const Vec3& position) {
    // Needs a parent matrix that can be inverted, so no ancestor may have a scale of 0 on an axis.
    localPosition = Parent() ? Vec3(glm::inverse(parent->LocalToWorld()) * Vec4(position, 1)) : position;
}

Quat SceneObject::Rotation() const {
    return Parent() ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(const Quat& rotation) {
    localRotation = Parent() ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // The reference is to the component, not its slot in the vector, so it holds even if `Awake`
    // attaches more.
    Component& attached = *components.emplace_back(std::move(component));
    // Must come before `Reconcile`, which reads the owner's activity and may run `Awake`.
    attached.owner = this;
    attached.Reconcile();
    return attached;
}

}  // namespace Ember
