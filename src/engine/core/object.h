// Objects that may die while others still point at them, and the weak handle that makes this safe.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace engine {

class Component;
class SceneObject;

/// Names one object for ever: slots are reused, serial numbers never are.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;

    bool IsAlive() const { return serial != 0 && living[slot] == serial; }
    explicit operator bool() const { return serial != 0; }
    bool operator==(const ObjectId&) const = default;

    /// The serial number of the object in each slot.
    static inline const std::uint64_t* living = nullptr;
};

/// Base of everything that a `Ref`, a `Callback` or a member `Routine` can watch. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    bool IsAlive() const { return _id.IsAlive(); }

    /// How many objects are alive, for leak checks.
    static std::size_t LivingCount();

protected:
    friend class Lifecycle;

    /// Makes every handle test false ahead of the destructor.
    void Expire();

private:
    ObjectId _id;
};

/// Thrown on use of an empty or dead `Ref`.
class MissingObject : public std::logic_error {
public:
    explicit MissingObject(const std::type_info& type);
    using std::logic_error::logic_error;
};

/// A weak handle. It tests false once its object is destroyed, and `->` then throws `MissingObject`.
/// `T` may also be an interface that the object implements. A component's handle converts to its scene object's.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _object(object), _id(object ? object->Id() : ObjectId{}) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _id(other.Id()) {}

    template <class U>
        requires(std::same_as<T, SceneObject> && !std::same_as<U, T> && std::derived_from<U, Component>)
    Ref(const Ref<U>& component) {
        if (component) *this = component->Owner();
    }

    /// The object, or null when it is gone. Good until the end of the frame; do not store it.
    T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    T* operator->() const {
        if (!_id.IsAlive()) throw MissingObject(typeid(T*));
        return _object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _id.IsAlive(); }
    ObjectId Id() const { return _id; }

    /// The same object as a `U`, or an empty handle when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result._object = dynamic_cast<U*>(Get());
        if (result._object) result._id = _id;
        return result;
    }

    /// Handles are equal when they name the same object; a dead handle equals `nullptr`.
    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }
    /// Order of creation, so that maps keyed by handles iterate alike in every run.
    bool operator<(const Ref& other) const { return _id.serial < other._id.serial; }

private:
    template <class>
    friend class Ref;

    T* _object = nullptr;
    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
