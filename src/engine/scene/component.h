// The base of all behaviour that lives on scene objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/scheduler.h"
#include "engine/scene/schema.h"

namespace engine {

/// Override the callbacks that are needed, and give a `static void Describe(Schema&)` for what scenes may author.
/// A constructor runs before the component has an owner. An exception ends one callback and is logged.
class Component : public Object {
public:
    static void Describe(Schema&) {}

    SceneObject& Owner() const { return *_owner; }
    /// The first `T` on the same object.
    template <class T>
    Ref<T> Get() const;
    const TypeInfo& Type() const { return *_type; }

    /// A disabled component gets no updates, but its routines run on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes this component alone at the end of the frame. `Owner().Destroy()` removes the object.
    void Destroy();
    void DestroyImmediate();

    /// Runs the routine's first step at once. It stops for good when this component is destroyed or its object
    /// is deactivated; on an inactive object it does not start, with a warning.
    RoutineHandle Start(Routine routine) { return Start({}, std::move(routine)); }
    RoutineHandle Start(std::string name, Routine routine);
    /// Stops every routine started under that name.
    void Stop(std::string_view name);
    void StopAllRoutines();

    /// Delayed calls in scaled time. Unlike routines they go on while the object is inactive.
    /// The forms that take only a name call the described method of that name.
    RoutineHandle Invoke(Callback<> call, float delay, std::string name = {});
    RoutineHandle Invoke(const std::string& method, float delay);
    RoutineHandle InvokeRepeating(Callback<> call, float delay, float period, std::string name = {});
    RoutineHandle InvokeRepeating(const std::string& method, float delay, float period);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate` has run.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    enum Step : std::uint8_t { InStart = 1, InFixedUpdate = 2, InUpdate = 4, InLateUpdate = 8 };

    // Private, as overrides must not call them: a component that ends up here is not asked again.
    virtual void FixedUpdate() { _wantedSteps &= ~InFixedUpdate; }
    virtual void Update() { _wantedSteps &= ~InUpdate; }
    virtual void LateUpdate() { _wantedSteps &= ~InLateUpdate; }

    struct Task {
        std::string name;
        RoutineHandle handle;
        bool isDelayedCall;
    };

    /// Runs whichever callbacks bring the component in line with its own and its object's flags.
    void Sync();
    RoutineHandle Launch(std::string name, Routine routine, bool isDelayedCall);
    Callback<> NamedCall(const std::string& method);

    SceneObject* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    std::vector<Task> _tasks;
    std::uint8_t _wantedSteps = InStart | InFixedUpdate | InUpdate | InLateUpdate;
    std::uint8_t _listedSteps = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _dying = false;
};

}  // namespace engine
