// What scripts ask of the colliders, and the interfaces through which they hear of contacts and presses.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// Queries see triggers too, and every change made so far in this frame.
class Physics {
public:
    static constexpr Vec2 Gravity{0, -9.81f};
    static constexpr int AllLayers = -1;

    /// The colliders that contain a world point: lowest z first, then the one drawn on top, then the oldest.
    /// Bit n of `layers` admits the objects of layer n.
    static std::vector<Ref<Collider>> AllAt(Vec2 point, int layers = AllLayers);
    static Ref<Collider> FirstAt(Vec2 point, int layers = AllLayers);
    /// The first volume met when looking from `origin` into the scene, along +z.
    static Ref<BoxVolume> CastRay(Vec3 origin, float length);
};

/// The point of the world under the pointer, as the main camera sees it, at the camera's z.
Vec3 PointerWorldPoint();

/// The other party of a contact. When the contact ends because that party was destroyed, the handles are empty;
/// the name and the tag are always there.
struct Contact {
    Ref<Collider> collider;
    Ref<SceneObject> object;
    std::string name;
    std::string tag;
};

/// For a component, enabled or not, beside a collider or beside the body that the collider belongs to.
/// The calls come after each physics step. Switching a collider off or destroying it ends its contacts.
class ContactListener {
public:
    /// One of the two is a trigger. Neither needs a body.
    virtual void OnTriggerEnter(const Contact& /*other*/) {}
    virtual void OnTriggerStay(const Contact& /*other*/) {}
    virtual void OnTriggerExit(const Contact& /*other*/) {}
    /// Both are solid, and at least one has a body of either type.
    virtual void OnCollisionEnter(const Contact& /*other*/) {}
    virtual void OnCollisionExit(const Contact& /*other*/) {}
    /// For a component beside a `BoxVolume`.
    virtual void OnVolumeEnter(BoxVolume& /*other*/) {}

protected:
    ~ContactListener() = default;
};

/// For a component, enabled or not, beside a collider. Only the first collider under the pointer is pressed, and
/// none through the interface.
class PressListener {
public:
    virtual void OnPress() {}
    /// Ends a press, wherever the pointer is by then.
    virtual void OnRelease() {}

protected:
    ~PressListener() = default;
};

}  // namespace engine
