#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Ember {

/// Names one `Object` for good: no later object ever has the same id. The default id names none.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Base of everything that a `Handle` can watch: scene objects, their components, systems.
/// Objects are made and destroyed on the main thread; jobs may resolve handles.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }

    /// The living object with that id, or null.
    static Object* Resolve(ObjectId id);

protected:
    /// Empties every handle to this object ahead of its destructor.
    void Expire();

private:
    ObjectId id;
};

[[noreturn]] void FailEmptyHandle(const std::type_info& type);

/// A weak reference that reads as empty once its object is destroyed. Plain data, so entities may hold one.
/// Going through an empty handle with `->` or `*` throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id(object ? object->Id() : ObjectId{}) {}
    Handle(T& object) : id(object.Id()) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : id(other.Id()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(id)); }
    explicit operator bool() const { return Object::Resolve(id) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) FailEmptyHandle(typeid(T));
        return *object;
    }

    ObjectId Id() const { return id; }
    bool operator==(const Handle& other) const { return Object::Resolve(id) == Object::Resolve(other.id); }

private:
    ObjectId id;
};

}  // namespace Ember
