// The shapes by which objects are pressed, found, touched and held up.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine {

/// A convex part of a shape: a triangle, a quadrilateral, or one point with a radius.
struct ConvexPiece {
    std::array<Vec2, 4> points;
    int count = 0;
    float radius = 0;
};

/// A flat shape that follows its object however that is moved, scaled or mirrored. It belongs to the nearest
/// `RigidBody` on or above the object, if there is one.
class Collider : public Component {
public:
    static void Describe(Schema& schema);

    /// A trigger reports contacts but stops nothing.
    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;

    /// Whether a world point lies inside. A collider that is switched off contains nothing.
    bool Contains(Vec2 point) const { return IsActiveAndEnabled() && Covers(point); }
    /// Whether the two shapes overlap or rest against each other.
    bool Touches(const Collider& other) const;
    virtual Bounds WorldBounds() const;

    /// The box round the shape, in the object's own coordinates.
    virtual Rect LocalRect() const = 0;
    /// The shape, with the object's coordinates mapped by `placement`.
    virtual std::vector<ConvexPiece> Pieces(const Affine& placement) const = 0;

    /// The gap that resting shapes keep between them, and that still counts as touching.
    static constexpr float Skin = 0.02f;

protected:
    Collider();

private:
    virtual bool Covers(Vec2 point) const = 0;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema& schema);

    /// Left at zero, the new box fits the object's sprite, or else the sprites below it.
    Vec2 size;
    /// A fitted box grows about its middle to at least this, so that small art still makes a target a finger finds.
    Vec2 minSize;

    Rect LocalRect() const override { return Rect::Around(offset, size); }
    std::vector<ConvexPiece> Pieces(const Affine& placement) const override;

private:
    void OnCreate() override;
    bool Covers(Vec2 point) const override;
};

/// Stays round under an uneven scale, of which it takes the larger part.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema& schema);

    /// Left at zero, the new circle fits as a box does.
    float radius = 0;

    Bounds WorldBounds() const override;
    Rect LocalRect() const override { return Rect::Around(offset, Vec2(2, 2) * radius); }
    std::vector<ConvexPiece> Pieces(const Affine& placement) const override { return {Placed(placement)}; }

private:
    void OnCreate() override;
    bool Covers(Vec2 point) const override;
    ConvexPiece Placed(const Affine& placement) const;
};

/// Any outline that does not cross itself. With no points given, it takes that of the object's sprite when created.
class PolygonCollider final : public Collider {
public:
    static void Describe(Schema& schema);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

    Rect LocalRect() const override { return {_extent.min + offset, _extent.max + offset}; }
    std::vector<ConvexPiece> Pieces(const Affine& placement) const override;

private:
    void OnCreate() override;
    bool Covers(Vec2 point) const override;

    std::vector<Vec2> _points;
    std::vector<ConvexPiece> _triangles;
    Rect _extent;
};

/// An upright box with depth. Volumes meet only other volumes and `Physics::CastRay`.
class BoxVolume final : public Component {
public:
    static void Describe(Schema& schema);

    BoxVolume();

    Vec3 center;
    Vec3 size = Vec3::All(1);

    Bounds WorldBounds() const;
};

}  // namespace engine
