/*
 * Reads, changes and randomises vectors by axis, and lists the corners of boxes. The arithmetic
 * helpers for both vector sizes go through `Changed`, which works on a `Vec3` copy and takes the
 * operation as an argument. The random helpers that move a single coordinate end in
 * `SetValueOfAxis`, so the other coordinates are kept.
 */
#include "extenders/vectors.h"

#include "extenders/numbers.h"

namespace Torvane::Extenders {
namespace {

/// A number that names no axis leaves the vector as it is.
template <class Axis, class Operation>
Vec3 Changed(Vec3 vector, float number, Axis axis, Operation operation) {
    // The axis number is used as an index into x, y, z, so the order of the axis enums matters. A
    // negative number turns into a huge index and fails the bound below as well.
    const auto index = static_cast<std::size_t>(axis);
    const std::array coordinates = {&vector.x, &vector.y, &vector.z};
    if (index < EnumEntries<Axis>().size()) *coordinates[index] = operation(*coordinates[index], number);
    return vector;
}

// Turns offsets into a range around the present value: 5 with `less` 1 and `more` 2 is drawn
// between 4 and 7. Both offsets are distances, so `less` is given as a positive number.
template <class Vector, class Axis>
Vector Similar(Vector vector, float less, float more, Axis axis) {
    const float value = GetValueOfAxis(vector, axis);
    return GetRandomVectorBasedOThis(vector, value - less, value + more, axis);
}

}  // namespace

// Whatever is not on X or Y falls to Z, which covers `Back` and `Forward`.
Axis3D DirectionExtender::ToAxis3D(Direction direction) {
    if (direction == Direction::Right || direction == Direction::Left) return Axis3D::X;
    return direction == Direction::Up || direction == Direction::Down ? Axis3D::Y : Axis3D::Z;
}

inline namespace Vector3Extender {

Vec3 ClampV3(Vec3 vector, Vec3 min, Vec3 max) {
    return {Clamp(vector.x, min.x, max.x), Clamp(vector.y, min.y, max.y), Clamp(vector.z, min.z, max.z)};
}

// Any number other than X or Y reads z, unlike `Changed`, which ignores a number outside the enum.
float GetValueOfAxis(Vec3 vector, Axis3D axis) {
    if (axis == Axis3D::X) return vector.x;
    return axis == Axis3D::Y ? vector.y : vector.z;
}

// Picks the coordinate by the same rule as `GetValueOfAxis`, so a value read and written back with
// one axis lands where it came from.
Vec3 SetValueOfAxis(Vec3 vector, float value, Axis3D axis) {
    if (axis == Axis3D::X) return vector.WithX(value);
    return axis == Axis3D::Y ? vector.WithY(value) : vector.WithZ(value);
}

Vec3 AddToAxis(Vec3 vector, float number, Axis3D axis) {
    return Changed(vector, number, axis, std::plus());
}

Vec3 SubFromAxis(Vec3 vector, float number, Axis3D axis) {
    return Changed(vector, number, axis, std::minus());
}

Vec3 MulByAxis(Vec3 vector, float number, Axis3D axis) {
    return Changed(vector, number, axis, std::multiplies());
}

// A zero `number` raises no error: float division gives an infinity, or NaN for 0 / 0.
Vec3 DivIntoAxis(Vec3 vector, float number, Axis3D axis) {
    return Changed(vector, number, axis, std::divides());
}

// Only the sign counts, so the vector need not be normalised: (0, -0.2, 0) along Y is `Down`.
Direction GetAxisDirection(Vec3 directionVector, Axis3D axis) {
    const bool isNegative = GetValueOfAxis(directionVector, axis) < 0;
    if (axis == Axis3D::X) return isNegative ? Direction::Left : Direction::Right;
    if (axis == Axis3D::Y) return isNegative ? Direction::Down : Direction::Up;
    return isNegative ? Direction::Back : Direction::Forward;
}

// The using-declaration hides this overload inside the body, so the calls below reach the one for
// numbers. The tolerance applies to each axis on its own, not to the distance between the points.
bool NearlyEqual(Vec3 a, Vec3 b, float epsilon) {
    using NumberExtender::NearlyEqual;
    return NearlyEqual(a.x, b.x, epsilon) && NearlyEqual(a.y, b.y, epsilon) && NearlyEqual(a.z, b.z, epsilon);
}

// Each coordinate is drawn separately, so the point may lie anywhere in the box between the two
// corners, not just on the line joining them.
Vec3 GetRandomVector(Vec3 from, Vec3 to) {
    return {Random::Range(from.x, to.x), Random::Range(from.y, to.y), Random::Range(from.z, to.z)};
}

Vec3 GetRandomVectorBasedOThis(Vec3 vector, float from, float to, Axis3D axis) {
    return SetValueOfAxis(vector, Random::Range(from, to), axis);
}

Vec3 GetRandomSimilarVector(Vec3 vector, float less, float more, Axis3D axis) {
    return Similar(vector, less, more, axis);
}

}  // namespace Vector3Extender

inline namespace Vector2Extender {

Vec2 SetValueOfAxis(Vec2 vector, float value, Axis2D axis) {
    return axis == Axis2D::X ? Vec2(value, vector.y) : Vec2(vector.x, value);
}

// The result is a `Vec3` because `Changed` works on the widened vector. `Axis2D` has two entries,
// so z is never the coordinate changed.
Vec3 AddToAxis(Vec2 vector, float number, Axis2D axis) {
    return Changed(vector, number, axis, std::plus());
}

Vec3 SubFromAxis(Vec2 vector, float number, Axis2D axis) {
    return Changed(vector, number, axis, std::minus());
}

Vec3 MulByAxis(Vec2 vector, float number, Axis2D axis) {
    return Changed(vector, number, axis, std::multiplies());
}

Vec3 DivIntoAxis(Vec2 vector, float number, Axis2D axis) {
    return Changed(vector, number, axis, std::divides());
}

Vec2 GetRandomVector(Vec2 from, Vec2 to) {
    return {Random::Range(from.x, to.x), Random::Range(from.y, to.y)};
}

Vec2 GetRandomVectorBasedOThis(Vec2 vector, float from, float to, Axis2D axis) {
    return SetValueOfAxis(vector, Random::Range(from, to), axis);
}

Vec2 GetRandomSimilarVector(Vec2 vector, float less, float more, Axis2D axis) {
    return Similar(vector, less, more, axis);
}

}  // namespace Vector2Extender

inline namespace BoundsExtender {

// For min (0, 0, 0) and max (1, 2, 3) this gives (0, 2, 0), (1, 2, 0), (0, 0, 0) and (1, 0, 0),
// all at the lowest z.
std::array<Vec3, 4> GetCorners2D(const Bounds& bounds) {
    const auto [min, max] = bounds;
    return {min.WithY(max.y), max.WithZ(min.z), min, min.WithX(max.x)};
}

std::array<Vec3, 8> GetCorners3D(const Bounds& bounds) {
    std::array<Vec3, 8> corners;
    std::ranges::copy(GetCorners2D(bounds), corners.begin());
    // Raising min to the far z flattens the box onto its far face, so the same function yields the
    // far corners in the same order. Corner i + 4 therefore lies straight behind corner i.
    std::ranges::copy(GetCorners2D({bounds.min.WithZ(bounds.max.z), bounds.max}), corners.begin() + 4);
    return corners;
}

}  // namespace BoundsExtender
}  // namespace Torvane::Extenders
