#pragma once

#include "engine/script.h"

namespace Quorvel {

/// For a component of which a scene has one, and which the scene's other components reach through `instance()`.
template <class T>
class SceneInstance {
public:
    /// Empty once the component has gone.
    static Ref<T> instance() { return *current; }

protected:
    static void Publish(T* component) { *current = component; }

private:
    static inline RunState<Ref<T>> current;
};

}  // namespace Quorvel
