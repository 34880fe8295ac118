/*
 * Does the heavier arithmetic for vectors, rotations and boxes. Rotations are mostly converted to
 * glm's type, worked on there and converted back, so the header needs no glm. Euler angles are
 * built and read back in the same order, which both methods must keep. Nothing here holds state:
 * the velocity that SmoothDamp updates belongs to its caller.
 */
#include "engine/core/geometry.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// glm's constructor takes w first, while Quat stores it last.
glm::quat ToGlm(const Quat& q) {
    return {q.w, q.x, q.y, q.z};
}

Quat FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

/// Exact for half turns, so that a mirrored object keeps its z and its whole-number positions.
glm::quat Turn(float degrees, glm::vec3 axis) {
    if (degrees == 0) return {1, 0, 0, 0};
    if (std::abs(degrees) == 180) return {0, axis};
    return glm::angleAxis(Radians(degrees), axis);
}

float Wrapped(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    // Without the snap to 0, an angle of -0.00005 would come out just under 360.
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

Vec3 SmoothDamp(Vec3 from, Vec3 goal, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return from;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // The speed limit shortens the pull: with maxSpeed 10 and smoothTime 0.5, the spring aims at
    // most 5 units ahead.
    const Vec3 reachable = MoveTowards(from, goal, maxSpeed * smoothTime);
    const Vec3 offset = from - reachable;
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    const Vec3 next = reachable + (offset + drift) * decay;
    // A positive product means that the step went past the goal, so the motion ends there at rest.
    if (Dot(goal - from, next - goal) <= 0) return next;
    velocity = {};
    return goal;
}

Quat Quat::Euler(Vec3 degrees) {
    return FromGlm(Turn(degrees.y, {0, 1, 0}) * Turn(degrees.x, {1, 0, 0}) * Turn(degrees.z, {0, 0, 1}));
}

Vec3 Quat::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // With x near 90 or 270 degrees, y and z turn about the same axis, so z is set to 0 and y
    // takes the whole turn.
    if (std::abs(sinX) > 0.999999) return {Wrapped(std::asin(sinX)), Wrapped(std::atan2(-m[0][2], m[0][0])), 0};
    return {Wrapped(std::asin(sinX)), Wrapped(std::atan2(m[2][0], m[2][2])), Wrapped(std::atan2(m[0][1], m[1][1]))};
}

Quat Quat::operator*(const Quat& first) const {
    return FromGlm(glm::normalize(ToGlm(*this) * ToGlm(first)));
}

Vec3 Quat::operator*(Vec3 v) const {
    const glm::vec3 turned = ToGlm(*this) * glm::vec3(v.x, v.y, v.z);
    return {turned.x, turned.y, turned.z};
}

bool Quat::operator==(const Quat& other) const {
    // A quaternion and its negative are the same rotation, hence the absolute value. Turns less
    // than about 0.16 degrees apart count as equal.
    return std::abs(glm::dot(ToGlm(*this), ToGlm(other))) > 0.999999f;
}

Quat Lerp(const Quat& from, const Quat& to, float fraction) {
    const float t = Clamp01(fraction);
    const float side = Sign(glm::dot(ToGlm(from), ToGlm(to)));
    return FromGlm(glm::normalize(ToGlm(from) * (1 - t) + ToGlm(to) * (side * t)));
}

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(fraction)));
}

float AngleBetween(const Quat& a, const Quat& b) {
    // The equality test also catches a dot rounded above 1, for which acos would give NaN.
    return a == b ? 0 : Degrees(2 * std::acos(std::abs(glm::dot(ToGlm(a), ToGlm(b)))));
}

Affine Affine::Of(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(ToGlm(rotation));
    const auto axis = [&](int i) { return Vec3(m[i].x, m[i].y, m[i].z); };
    return {axis(0) * scale.x, axis(1) * scale.y, axis(2) * scale.z, position};
}

Bounds Bounds::Of(const Rect& rect, const Affine& transform) {
    // Starting from a corner, not from zero, keeps the origin from stretching the box.
    const Vec3 corner = transform.Point(rect.min);
    Bounds bounds{corner, corner};
    bounds.Include(transform.Point(rect.max));
    bounds.Include(transform.Point({rect.min.x, rect.max.y}));
    bounds.Include(transform.Point({rect.max.x, rect.min.y}));
    return bounds;
}

void Bounds::Include(Vec3 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

}  // namespace engine
