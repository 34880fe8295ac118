/*
 * Keeps the tree, the poses and the component list of scene objects. Pose setters store local
 * values and mark the world matrices of the subtree stale; `LocalToWorld` rebuilds them on demand.
 * Changes that can affect whether an object is active end in `Lifecycle::Refresh`, which runs the
 * callbacks. The parent and scene pointers decide which sibling list an object belongs to, so it
 * must leave the old list before they change.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/parent_listener.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// A flattened axis yields 0 instead of infinity, so converting to local space stays finite.
float Reciprocal(float value) {
    return std::abs(value) < 1e-9f ? 0 : 1 / value;
}

/// How far `axes` stretch along the axes of `rotation`.
Vec3 ScaleOf(const Affine& axes, const Quat& rotation) {
    // Turning back leaves each axis along its own coordinate, sign included: under a rotation that
    // takes x to y, an x axis of (0, 2, 0) becomes (2, 0, 0) and gives 2. Any skew is dropped.
    const Quat back = rotation.Inverse();
    return {(back * axes.x).x, (back * axes.y).y, (back * axes.z).z};
}

// The handle is taken by value because the coroutine's frame outlives the call that made it.
Routine DestroyLater(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    object->Destroy();
}

}  // namespace

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) Lifecycle::Refresh({this});
}

void SceneObject::Destroy() {
    Lifecycle::DestroyLater(this);
}

void SceneObject::DestroyAfter(float seconds) {
    Scheduler::Start(*this, DestroyLater(*this, seconds));
}

void SceneObject::DestroyImmediate() {
    Lifecycle::Destroy({this});
}

Ref<SceneObject> SceneObject::Root() {
    return _parent ? _parent->Root() : this;
}

Ref<SceneObject> SceneObject::ChildAt(std::string_view path) const {
    const auto slash = path.find('/');
    for (SceneObject* child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // For "body/head" this searches "head" below "body". If that fails, the loop goes on to
        // later siblings that are also named "body".
        if (auto found = child->ChildAt(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindInSubtree(std::string_view wanted) {
    if (name == wanted) return this;
    for (SceneObject* child : _children) {
        if (auto found = child->FindInSubtree(wanted)) return found;
    }
    return {};
}

std::vector<Ref<SceneObject>> SceneObject::Subtree(bool includeInactive) {
    std::vector<Ref<SceneObject>> all;
    CollectSubtree(includeInactive, all);
    return all;
}

// Only children are tested for being switched off, so a search that starts at an inactive object
// still covers that object itself.
void SceneObject::CollectSubtree(bool includeInactive, std::vector<Ref<SceneObject>>& out) {
    if (IsAlive()) out.emplace_back(this);
    for (SceneObject* child : _children) {
        if (includeInactive || child->_activeSelf) child->CollectSubtree(includeInactive, out);
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + name : name;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    if (parent.Get() == _parent || !IsAlive()) return;
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(name + " cannot become its own descendant");
    // Read while the old parent is still linked, since both values are computed through it.
    const Affine world = LocalToWorld();
    const Quat rotation = Rotation();

    std::erase(Siblings(), this);
    _parent = parent.Get();
    if (_parent) MoveToScene(*_parent->_scene);
    Siblings().push_back(this);

    if (keepWorldPose) {
        SetPosition(world.origin);
        SetRotation(rotation);
        // The world axes are taken into the new parent's space and measured against the local
        // rotation just set. An object of world size 2 under an unrotated parent of scale 4 gets a
        // scale of 0.5.
        const auto inParent = [this](Vec3 axis) { return _parent ? _parent->VectorToLocal(axis) : axis; };
        _scale = ScaleOf({inParent(world.x), inParent(world.y), inParent(world.z)}, _rotation);
    }
    // Needed even when the world pose is not kept: the local values are then unchanged, but the
    // parent they build on is another.
    InvalidatePose();
    // Listeners hear of the move before any enable or disable callbacks that it causes.
    Notify<ParentListener>([&](ParentListener& listener) { listener.OnParentChanged(keepWorldPose); });
    Lifecycle::Refresh({this});
}

void SceneObject::MoveToScene(Scene& scene) {
    // A tree shares one scene, so if this object is already there, its descendants are too.
    if (std::exchange(_scene, &scene) == &scene) return;
    for (SceneObject* child : _children) child->MoveToScene(scene);
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The index counts places among the other siblings. In A, B, C, moving A to 1 leaves B, C and
    // then gives B, A, C; an index of 9 is cut to 2 and puts A last.
    if (std::erase(siblings, this) == 0) return;
    const int last = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + (index < 0 ? last : std::min(index, last)), this);
}

Ref<Scene> SceneObject::GetScene() const {
    return _scene;
}

bool SceneObject::IsTemplate() const {
    return _scene == &Lifecycle::Templates();
}

void SceneObject::KeepAcrossScenes() {
    MoveTreeTo(*Stage::Persistent());
}

void SceneObject::MoveTreeTo(Scene& scene) {
    SceneObject& root = *Root();
    std::erase(root.Siblings(), &root);
    root.MoveToScene(scene);
    root.Siblings().push_back(&root);
    // A root is active only in a loaded scene, so the move can wake the tree or put it to sleep.
    Lifecycle::Refresh({root});
}

void SceneObject::InvalidatePose() {
    // Nothing below a stale object can be fresh.
    if (std::exchange(_worldStale, true)) return;
    for (SceneObject* child : _children) child->InvalidatePose();
}

const Affine& SceneObject::LocalToWorld() const {
    // The parent's matrix is refreshed on the way, so no fresh object is left below a stale one.
    // `InvalidatePose` relies on this when it stops early.
    if (std::exchange(_worldStale, false)) {
        const Affine local = Affine::Of(_position, _rotation, _scale);
        _world = _parent ? _parent->LocalToWorld() * local : local;
    }
    return _world;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _position = position;
    InvalidatePose();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    _rotation = rotation;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    InvalidatePose();
}

Quat SceneObject::Rotation() const {
    // Multiplied up the chain instead of taken from the world matrix, so scale does not distort
    // it.
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 SceneObject::WorldScale() const {
    return ScaleOf(LocalToWorld(), Rotation());
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // For an unrotated root at x = 10 with scale 2, world x = 16 becomes 6 and then 3.
    return VectorToLocal(worldPoint - Position());
}

Vec3 SceneObject::VectorToLocal(Vec3 worldVector) const {
    // Undoes the ancestors' turns and scales from the root down, then this object's own turn, and
    // its scale last.
    const Vec3 turned = _rotation.Inverse() * (_parent ? _parent->VectorToLocal(worldVector) : worldVector);
    return turned * Vec3(Reciprocal(_scale.x), Reciprocal(_scale.y), Reciprocal(_scale.z));
}

Ref<Component> SceneObject::Add(const TypeInfo& type) {
    Component& component = Lifecycle::AttachAsleep(*this, type);
    // An active object's flag does not change here, so no `Refresh` would pick up the new
    // component.
    component.Sync();
    return component;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->_owner = this;
    component->_type = &type;
    return *_components.emplace_back(std::move(component));
}

bool SceneObject::Call(std::string_view method, const Data& argument) {
    bool called = false;
    Notify<Component>([&](Component& component) {
        if (const auto* found = component.Type().schema.FindMethod(method)) {
            // Set before the call, so a method that throws still counts as found.
            called = true;
            found->Call(component, argument);
        }
    });
    return called;
}

}  // namespace engine
