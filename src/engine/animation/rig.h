// The link between a set of clips and the objects that they move.
#pragma once

#include <functional>

#include "engine/animation/clip.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class SceneObject;

/// A value for each channel of a clip set.
using Pose = std::vector<CurveValue>;

/// Holds an object at an offset from its own pose. When a script moves the object meanwhile, that pose moves along.
class PoseHolder {
public:
    struct Offset {
        Vec2 position;
        float degrees = 0;
        Vec2 scale{1, 1};
    };

    explicit PoseHolder(SceneObject& object);
    void Apply(const Offset& offset);
    Ref<SceneObject> Target() const { return _object; }

private:
    Ref<SceneObject> _object;
    Offset _applied;
    Vec3 _restPosition, _position, _restScale, _scale;
    Quat _restRotation, _rotation;
};

/// Looks every channel's object up once. It writes only what has changed, so scripts keep whatever is not moving.
class Rig {
public:
    /// Throws `ContentError` for a channel that names nothing.
    Rig(const ClipSet& set, SceneObject& root);

    /// What holds while no clip plays.
    const Pose& Rest() const { return _rest; }
    void Show(const Pose& pose);

private:
    struct Binding {
        Channel::Kind kind;
        std::size_t holder = 0;
        std::function<void(const CurveValue&)> write;
    };

    Pose _rest, _shown;
    std::vector<Binding> _bindings;
    std::vector<PoseHolder> _holders;
    std::vector<PoseHolder::Offset> _offsets;
};

}  // namespace engine
