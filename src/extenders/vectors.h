// Directions and axes, and helpers that address vectors and boxes by them. No helper changes its argument.
#pragma once

#include <array>

#include "engine/script.h"

namespace Torvane::Extenders {

enum class Direction { Right, Left, Up, Down, Back, Forward };
enum class Axis2D { X, Y };
enum class Axis3D { X, Y, Z };

inline namespace DirectionExtender {

/// By the number of the direction.
inline constexpr std::array<Vec3, 6> Vector3Associations = {
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}}};

inline Vec3 ToVector3(Direction direction) {
    return Vector3Associations.at(static_cast<std::size_t>(direction));
}
Axis3D ToAxis3D(Direction direction);

}  // namespace DirectionExtender

inline namespace Vector3Extender {

inline Vec2 ToVector2(Vec3 vector) {
    return vector.XY();
}
Vec3 ClampV3(Vec3 vector, Vec3 min, Vec3 max);

float GetValueOfAxis(Vec3 vector, Axis3D axis);
[[nodiscard]] Vec3 SetValueOfAxis(Vec3 vector, float value, Axis3D axis);
[[nodiscard]] Vec3 AddToAxis(Vec3 vector, float number, Axis3D axis);
[[nodiscard]] Vec3 SubFromAxis(Vec3 vector, float number, Axis3D axis);
[[nodiscard]] Vec3 MulByAxis(Vec3 vector, float number, Axis3D axis);
[[nodiscard]] Vec3 DivIntoAxis(Vec3 vector, float number, Axis3D axis);

inline Vec3 GetDirectionVectorToPoint(Vec3 start, Vec3 destination) {
    return (destination - start).Normalized();
}
inline Vec3 GetDirectionVectorToPoint(Vec3 start, Ref<SceneObject> object) {
    return GetDirectionVectorToPoint(start, object->Position());
}
/// No move along the axis counts as `Right`, `Up` or `Forward`.
Direction GetAxisDirection(Vec3 directionVector, Axis3D axis);
inline Direction GetAxisDirection(Vec3 start, Vec3 destination, Axis3D axis) {
    return GetAxisDirection(GetDirectionVectorToPoint(start, destination), axis);
}
inline Direction GetAxisDirection(Vec3 start, Ref<SceneObject> object, Axis3D axis) {
    return GetAxisDirection(start, object->Position(), axis);
}

inline Vec3 GetBetweenPoint(Vec3 a, Vec3 b) {
    return (a + b) * 0.5f;
}
bool NearlyEqual(Vec3 a, Vec3 b, float epsilon = 0.05f);

Vec3 GetRandomVector(Vec3 from, Vec3 to);
/// With one coordinate drawn from a range.
Vec3 GetRandomVectorBasedOThis(Vec3 vector, float from, float to, Axis3D axis);
/// With one coordinate up to `less` lower or `more` higher.
Vec3 GetRandomSimilarVector(Vec3 vector, float less, float more, Axis3D axis);

}  // namespace Vector3Extender

inline namespace Vector2Extender {

inline Vec2 ClampV2(Vec2 vector, Vec2 min, Vec3 max) {
    return ClampV3(vector, min, max).XY();
}

inline float GetValueOfAxis(Vec2 vector, Axis2D axis) {
    return axis == Axis2D::X ? vector.x : vector.y;
}
[[nodiscard]] Vec2 SetValueOfAxis(Vec2 vector, float value, Axis2D axis);
[[nodiscard]] Vec3 AddToAxis(Vec2 vector, float number, Axis2D axis);
[[nodiscard]] Vec3 SubFromAxis(Vec2 vector, float number, Axis2D axis);
[[nodiscard]] Vec3 MulByAxis(Vec2 vector, float number, Axis2D axis);
[[nodiscard]] Vec3 DivIntoAxis(Vec2 vector, float number, Axis2D axis);

Vec2 GetRandomVector(Vec2 from, Vec2 to);
Vec2 GetRandomVectorBasedOThis(Vec2 vector, float from, float to, Axis2D axis);
Vec2 GetRandomSimilarVector(Vec2 vector, float less, float more, Axis2D axis);

}  // namespace Vector2Extender

inline namespace BoundsExtender {

/// Faces included.
inline bool Contains(const Bounds& bounds, const Bounds& other) {
    return bounds.Contains(other.min) && bounds.Contains(other.max);
}
/// Top left, top right, bottom left and bottom right of the near face.
std::array<Vec3, 4> GetCorners2D(const Bounds& bounds);
/// The near face, then the far one.
std::array<Vec3, 8> GetCorners3D(const Bounds& bounds);

}  // namespace BoundsExtender
}  // namespace Torvane::Extenders
