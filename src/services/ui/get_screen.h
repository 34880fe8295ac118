#pragma once

#include "engine/script.h"

namespace KUZ {

/// The edges of the game camera's view, in world units. Every call looks the camera up again.
class GetScreen {
public:
    /// The main camera, else any; empty when there is none.
    static Ref<Camera> FindCamera();

    static float left() { return FindCamera()->View().min.x; }
    static float right() { return FindCamera()->View().max.x; }
    static float bottom() { return FindCamera()->View().min.y; }
    static float top() { return FindCamera()->View().max.y; }
    static float width() { return height() * FindCamera()->Aspect(); }
    static float height() { return FindCamera()->size * 2; }

    /// The view's corners, at the camera's own z.
    static Vec3 MinWorld(Ref<Camera> camera) { return {camera->View().min, camera->Owner().Position().z}; }
    static Vec3 MaxWorld(Ref<Camera> camera) { return {camera->View().max, camera->Owner().Position().z}; }

    static Vec3 ScreenToWorldPoint(Vec3 point) { return FindCamera()->ScreenToWorld(point); }
    static Vec2 WorldToScreenPoint(Vec3 point) { return FindCamera()->WorldToScreen(point).XY(); }
};

}  // namespace KUZ
