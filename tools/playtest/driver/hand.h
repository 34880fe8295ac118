// What a scripted player can do: pointer and key events, at positions on the screen.
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/script.h"

namespace playtest {

/// Where a player sees an object: the middle of its collider or interface rectangle, else of its pictures.
Vec2 ScreenPointOf(Ref<SceneObject> object);
Vec2 ScreenPointOf(Vec3 worldPoint);
/// Whether the point is at least `margin` of the screen's height inside every edge.
bool IsOnScreen(Vec2 screenPoint, float margin = 0);
/// Whether the object exists, is active, and has its middle on the screen.
bool IsInSight(Ref<SceneObject> object, float margin = 0.03f);

/// A press beyond the screen's edge is an error, as no finger could make it; a move stops at the edge.
void Press(Vec2 screenPoint);
void Move(Vec2 screenPoint);
void Release();

Routine TapAt(Vec2 screenPoint);
Routine Tap(Ref<SceneObject> object);
/// Slides the pointer, pressed or not, from where it is.
Routine MoveTo(Vec2 screenPoint, float seconds);
Routine Drag(Vec2 from, Vec2 to, float seconds = 0.6f);
Routine Drag(Ref<SceneObject> from, Ref<SceneObject> to, float seconds = 0.6f);
Routine HitKey(Key key);

}  // namespace playtest
