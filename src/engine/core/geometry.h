// Vectors, rotations and boxes. Angles are in degrees, anticlockwise about z.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}
/// The shorter turn from one angle to another.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float fraction) {
    return fraction == 1 ? to : from + (to - from) * fraction;
}
constexpr float Lerp(float from, float to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// The arithmetic that both vector types share. Vectors are equal when less than 1e-5 apart.
template <class V>
struct VectorOperations {
    float SquaredLength() const { return Dot(Self(), Self()); }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// The zero vector for one too short to have a direction.
    V Normalized() const { return Length() > 1e-5f ? Self() / Length() : V(); }

    friend constexpr V operator-(const V& v) { return v * -1.0f; }
    friend constexpr V operator*(float factor, const V& v) { return v * factor; }
    friend constexpr V& operator+=(V& a, const V& b) { return a = a + b; }
    friend constexpr V& operator-=(V& a, const V& b) { return a = a - b; }
    friend constexpr V& operator*=(V& v, float factor) { return v = v * factor; }
    friend constexpr V& operator/=(V& v, float divisor) { return v = v / divisor; }
    friend bool operator==(const V& a, const V& b) { return (a - b).SquaredLength() < 1e-10f; }
    friend float Distance(const V& a, const V& b) { return (a - b).Length(); }
    friend constexpr V Lerp(const V& from, const V& to, float fraction) {
        return LerpUnclamped(from, to, Clamp01(fraction));
    }
    /// Lands exactly on `to` when that is within reach.
    friend V MoveTowards(const V& from, const V& to, float maxStep) {
        const float distance = Distance(from, to);
        return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
    }

private:
    const V& Self() const { return static_cast<const V&>(*this); }
};

struct Vec2 : VectorOperations<Vec2> {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    friend constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

/// A `Vec2` widens to a `Vec3` with z 0 by itself; `XY()` narrows.
struct Vec3 : VectorOperations<Vec3> {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec3 operator*(Vec3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
    friend constexpr Vec3 operator/(Vec3 v, float divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }
    friend constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};

/// Moves towards `goal` like a critically damped spring; `velocity` is its memory between calls.
Vec3 SmoothDamp(Vec3 from, Vec3 goal, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = INFINITY);

/// A rotation in space. Euler angles turn about z, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat Euler(Vec3 degrees);
    static Quat AboutZ(float degrees) { return Euler({0, 0, degrees}); }
    /// Each in [0, 360).
    Vec3 EulerAngles() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    Quat operator*(const Quat& first) const;
    Vec3 operator*(Vec3 v) const;
    bool operator==(const Quat& other) const;
};

/// Both go along the shorter arc, with the fraction clamped.
Quat Lerp(const Quat& from, const Quat& to, float fraction);
Quat Slerp(const Quat& from, const Quat& to, float fraction);
float AngleBetween(const Quat& a, const Quat& b);

/// A linear map and a shift: the images of the three axes and of the origin.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    static Affine Of(Vec3 position, const Quat& rotation, Vec3 scale);
    constexpr Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Vector(p) + origin; }
    constexpr Affine operator*(const Affine& first) const {
        return {Vector(first.x), Vector(first.y), Vector(first.z), Point(first.origin)};
    }
};

/// An upright rectangle, edges included.
struct Rect {
    Vec2 min, max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// An upright box, faces included.
struct Bounds {
    Vec3 min, max;

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }
    /// The box round a rectangle that `transform` has placed.
    static Bounds Of(const Rect& rect, const Affine& transform);
    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 Center() const { return (min + max) / 2; }
    constexpr Vec3 Extents() const { return Size() / 2; }
    constexpr Rect XY() const { return {min.XY(), max.XY()}; }
    constexpr bool Contains(Vec3 p) const { return XY().Contains(p.XY()) && p.z >= min.z && p.z <= max.z; }
    constexpr bool Overlaps(const Bounds& other) const {
        return XY().Overlaps(other.XY()) && min.z <= other.max.z && max.z >= other.min.z;
    }
    void Include(Vec3 point);
};

}  // namespace engine
