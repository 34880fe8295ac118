// How the pointer reaches an interface. An event starts at the topmost graphic under the pointer and rises to the
// nearest object with enabled components that listen for its kind; all of those hear it.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Positions are screen points.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event of the drag; for its first, since the press.
    Vec2 delta;
    /// The object of the graphic that was pressed.
    Ref<SceneObject> pressed;
};

class PointerPressListener {
public:
    virtual ~PointerPressListener() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the pointer is by then; also when a drag takes the press over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickListener {
public:
    virtual ~ClickListener() = default;
    /// A press and a release on the same object, which no other object's drag has taken over.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragListener {
public:
    virtual ~DragListener() = default;
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

class WheelListener {
public:
    virtual ~WheelListener() = default;
    virtual void OnWheel(Vec2 steps) = 0;
};

/// All canvases together. It runs by itself from the first canvas on: scenes need no object for it.
class Interface {
public:
    /// The objects of the graphics that block the pointer at a screen point, topmost first.
    static std::vector<Ref<SceneObject>> ObjectsAt(Vec2 screenPoint);

    /// The object that has the keyboard: that of the last press, unless `Select` chose another.
    static Ref<SceneObject> Selected();
    static void Select(Ref<SceneObject> object);

    /// Switched off, no canvas answers the pointer or blocks it.
    static void SetPointerEnabled(bool enabled);

    /// Lays everything out now, instead of at the end of the frame.
    static void LayOut();
};

}  // namespace engine
