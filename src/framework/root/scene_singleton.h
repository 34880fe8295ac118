#pragma once

#include "engine/script.h"

namespace Torvane {

/// Base of a component `T` of which one exists, on an object of its own that outlives scenes.
template <class T>
class SceneSingleton : public Component {
public:
    /// Made on first use, and again if it has been destroyed.
    static Ref<T> Instance() {
        if (!*instance) CreateObject(TypeOf<T>().name)->template Add<T>();
        return *instance;
    }

protected:
    /// A second one destroys its whole object at once.
    void OnCreate() override {
        if (*instance && instance->Id() != Id()) return Owner().DestroyImmediate();
        *instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
    }

private:
    static inline RunState<Ref<T>> instance;
};

}  // namespace Torvane
