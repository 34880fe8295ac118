// The scratch-off kit's own touch handling.
#pragma once

#include "engine/input/input.h"
#include "engine/script.h"

/// Receives touches, at world points, and says whether it has used them.
class InputBase : public Component {
public:
    /// In focus it hears every touch but for its first frame; out of focus, those that hit its collider.
    bool focus = false;

    virtual bool OnTouchDown(Vec2 /*point*/) { return false; }
    virtual bool OnTouchUp(Vec2 /*point*/) { return false; }
    virtual bool OnTouchMove(Vec2 /*point*/) { return false; }
    /// For a touch that was cancelled. The engine ends such a touch like any other.
    virtual bool OnTouchExit(Vec2 /*point*/) { return false; }
};

/// Follows the first touch and passes it on to receivers. Its owner calls `Process` every frame.
class InputManager final : public Component {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<InputManager>> Instance;

    /// The volume under the pointer, if any.
    static Ref<SceneObject> PointedVolume();

    /// Bit n admits the receivers of layer n.
    int touchInputMask = -1;
    std::vector<Ref<InputBase>> focused;
    /// In the world. It keeps its value between touches.
    Vec2 touchPosition;
    Vec2 prevTouchPosition;
    Vec2 deltaPosition;
    bool lockTouchListener = false;

    void Init();
    void Release();
    void Process();

    void LockListener(bool lock) { lockTouchListener = lock; }
    bool IsListenerLocked() const { return lockTouchListener; }
    Vec2 GetTouchPosition() const { return touchPosition; }
    Vec2 GetDeltaPosition() const { return deltaPosition; }

    bool HasFocusedObjects() const { return !focused.empty(); }
    void SetFocus(Ref<InputBase> input) { focused.push_back(input); }
    void RemoveFocus(Ref<InputBase> input);
    void ClearFocus() { focused.clear(); }

    void CheckTouch(TouchPhase phase, Vec2 screenPosition) const;
    void FocusedItems() const;
    /// False unless the receiver's `focus` is the one given.
    static bool Touch(Ref<InputBase> input, TouchPhase phase, Vec2 point, bool focus);

private:
    void OnCreate() override { *Instance = this; }
};
