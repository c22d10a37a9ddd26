#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Ember {

/// A named node of the scene tree with a transform. It owns its components and its children; everyone else holds a
/// `Handle`. References stay valid until the end of the frame in which the object is destroyed. Main thread only.
class SceneObject final : public Object {
public:
    enum class Initially { Active, Inactive };

    /// A new object at the top of the active scene. Build on an inactive one to set fields before any `Awake`.
    static SceneObject& Create(std::string name, Initially state = Initially::Active);
    SceneObject& CreateChild(std::string name, Initially state = Initially::Active);

    /// Destroys the object with all below it at the end of this frame.
    void Destroy();
    /// Disables and destroys it now; handles to it read as empty on return.
    void DestroyImmediate();
    /// Lets the object outlive scene changes.
    void DontDestroyOnLoad();

    std::string name;
    /// Further names it answers to: the fields of a panel that refer to it.
    std::vector<std::string> aliases;
    bool IsNamed(std::string_view wanted) const;
    int layer = 0;

    // Activity

    bool ActiveSelf() const { return activeSelf; }
    /// It and all its ancestors are active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the affected components' `Awake`, `OnEnable` or `OnDisable` before it returns, parents first.
    void SetActive(bool active);

    // Hierarchy

    /// Null at the top of a scene.
    SceneObject* Parent() const;
    /// In drawing order. Do not add, move or destroy children while walking this.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// The nearest descendant of that name, or null.
    SceneObject* Find(std::string_view wanted) const;
    bool IsSelfOrBelow(const SceneObject& ancestor) const;
    /// Becomes the last child, keeping its local transform. Null means the top of the active scene.
    void SetParent(SceneObject* newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Transform, relative to the parent

    Vec3 localPosition{0};
    Quat localRotation = noRotation;
    Vec3 localScale{1};

    Mat4 LocalToWorld() const;
    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);

    // Components

    /// On an active object the component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// Looks here, then upward.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    /// Looks here, then downward, depth first, inactive objects included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }
    /// Visits every `T` here and below, depth first, inactive objects included.
    template <class T, class Visitor>
    void ForEachInChildren(Visitor&& visit) const {
        for (size_t i = 0; i < components.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(components[i].get())) visit(*match);
        }
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInChildren<T>(visit);
    }

    ~SceneObject() override;

private:
    friend class SceneRuntime;

    SceneObject(std::string name, bool active);
    void Detach();
    void RefreshActivity();
    void PropagateActivity();
    void ReconcileComponents();
    void RetireComponents();
    void ExpireHandles();

    SceneObject* parent = nullptr;  ///< Null only for the hidden root of a scene, and after destruction.
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf;
    bool activeInHierarchy = false;
    bool dying = false;
};

}  // namespace Ember
