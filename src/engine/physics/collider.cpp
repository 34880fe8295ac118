/*
 * Gives objects their shapes for touch and hit tests. A shape without a size of its own takes one
 * from the object's sprites in `OnCreate`. For `Touches`, shapes become convex pieces in world
 * coordinates and Box2D measures the gaps between them; for `Covers`, boxes and polygons instead
 * bring the point back into the object's own plane through `SeenAt`. Polygons are cut into
 * triangles once, in `SetPoints`, and both tests use those.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_distance.h>

#include "engine/physics/roster.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Positive when `b` points anticlockwise from `a`; its size is twice the area of the triangle they
// span.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec2> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Rect ExtentOf(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    // Starts from the first point, not from zero, which would pull the origin into the extent.
    Bounds extent{points[0], points[0]};
    for (const Vec2 point : points) extent.Include(point);
    return extent.XY();
}

/// What the object shows, in its own coordinates; a unit square when it shows nothing.
Rect ShownRect(SceneObject& object) {
    // A sprite of the object's own with a size settles it; the children are then not looked at.
    if (const auto own = object.Get<Sprite>(); own && own->LocalRect().Size() != Vec2()) return own->LocalRect();
    std::vector<Vec2> corners;
    for (const auto& sprite : object.GetAllInChildren<Sprite>()) {
        if (sprite->LocalRect().Size() == Vec2()) continue;
        // Through the local poses, as the object itself may be scaled to nothing just now.
        Affine placement;
        // Climbs from the sprite towards the object, putting each parent's pose in front. It stops
        // before the object's own pose, which is what keeps the result in the object's
        // coordinates.
        for (Ref<SceneObject> part = sprite; part.Get() != &object; part = part->Parent()) {
            placement = Affine::Of(part->LocalPosition(), part->LocalRotation(), part->LocalScale()) * placement;
        }
        for (const Vec2 corner : CornersOf(sprite->LocalRect())) corners.push_back(placement.Point(corner).XY());
    }
    return corners.empty() ? Rect::Around({}, {1, 1}) : ExtentOf(corners);
}

/// The point of the object's plane that is seen at `point`; none when the plane is seen edge on or has no size.
std::optional<Vec2> SeenAt(const SceneObject& object, Vec2 point) {
    // Solves point = origin + u·x + v·y for u and v. With axes (2, 0) and (0, 4), the origin at
    // zero and the point (1, 1), the area is 8 and the result is (4, 2) / 8 = (0.5, 0.25).
    const Affine& world = object.LocalToWorld();
    const float area = Cross(world.x.XY(), world.y.XY());
    if (std::abs(area) < 1e-10f) return std::nullopt;
    const Vec2 away = point - world.origin.XY();
    return Vec2(Cross(away, world.y.XY()), Cross(world.x.XY(), away)) / area;
}

// The corners have to run anticlockwise. Points on an edge count as inside.
bool TriangleContains(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

/// Cuts off one ear after another. The triangles run anticlockwise.
std::vector<ConvexPiece> Triangulate(std::vector<Vec2> ring) {
    // Twice the signed area, of which only the sign matters: a clockwise ring is negative and gets
    // reversed, since the ear tests below expect the other direction.
    float area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) area += Cross(ring[i], ring[(i + 1) % ring.size()]);
    if (area < 0) std::reverse(ring.begin(), ring.end());

    std::vector<ConvexPiece> triangles;
    // The rotation brings the next corner to the front after every turn, whether or not an ear was
    // cut. A ring of n corners yields at most n - 2 triangles, so a square yields two.
    for (std::size_t tries = 0; ring.size() >= 3; std::rotate(ring.begin(), ring.begin() + 1, ring.end())) {
        const Vec2 a = ring[0], b = ring[1], c = ring[2];
        const bool convex = Cross(b - a, c - b) > 0;
        const bool empty =
            std::none_of(ring.begin() + 3, ring.end(), [&](Vec2 other) { return TriangleContains(a, b, c, other); });
        // A ring that touches itself can run out of ears; then any corner has to do.
        if (!(convex && empty) && ++tries <= ring.size()) continue;
        // A flat or inward corner is removed without leaving a triangle.
        if (convex) triangles.push_back({{a, b, c}, 3});
        ring.erase(ring.begin() + 1);
        tries = 0;
    }
    return triangles;
}

// Distance between two pieces, zero when they overlap. The transforms stay at identity because the
// pieces are already placed in the world, and `useRadii` lets a circle take part as one point with
// a radius.
float Gap(const ConvexPiece& a, const ConvexPiece& b) {
    b2DistanceInput input;
    const auto describe = [](b2DistanceProxy& proxy, const ConvexPiece& piece, b2Vec2* vertices) {
        for (int i = 0; i < piece.count; ++i) vertices[i].Set(piece.points[i].x, piece.points[i].y);
        proxy.Set(vertices, piece.count, piece.radius);
    };
    // The proxies keep pointers to these arrays, so they have to live until `b2Distance` has run.
    // Four is the most corners that a piece may have.
    b2Vec2 verticesA[4], verticesB[4];
    describe(input.proxyA, a, verticesA);
    describe(input.proxyB, b, verticesB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    // Has to start zeroed, as `b2Distance` reads the cache to see whether an earlier result is
    // there.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

}  // namespace

Collider::Collider() {
    Roster<Collider>::Join(*this);
}

void Collider::Describe(Schema& schema) {
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("offset", &Collider::offset);
    schema.Field("friction", &Collider::friction);
}

Bounds Collider::WorldBounds() const {
    return Bounds::Of(LocalRect(), Owner().LocalToWorld());
}

bool Collider::Touches(const Collider& other) const {
    const auto theirs = other.Pieces(other.Owner().LocalToWorld());
    return std::ranges::any_of(Pieces(Owner().LocalToWorld()), [&](const ConvexPiece& mine) {
        // A gap of up to `Skin` still counts as touching. A collider without pieces touches
        // nothing.
        return std::ranges::any_of(theirs, [&](const ConvexPiece& piece) { return Gap(mine, piece) <= Skin; });
    });
}

void BoxCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("size", &BoxCollider::size);
    schema.Field("minSize", &BoxCollider::minSize);
}

void BoxCollider::OnCreate() {
    // A size that was given is kept, and `minSize` then plays no part.
    if (size != Vec2()) return;
    const Rect shown = ShownRect(Owner());
    // The minimum holds for each side by itself: 0.2 by 3 shown with a minimum of 1 by 1 gives 1
    // by 3.
    size = Vec2(std::max(shown.Size().x, minSize.x), std::max(shown.Size().y, minSize.y));
    // Added to the given offset, so that offset shifts the box from the middle of what is shown.
    offset += shown.Center();
}

std::vector<ConvexPiece> BoxCollider::Pieces(const Affine& placement) const {
    const auto [min, max] = LocalRect();
    // Corners are placed one by one, so a turned object gives a turned box, not its upright
    // bounds.
    const auto at = [&](float x, float y) { return placement.Point({x, y}).XY(); };
    return {{{at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)}, 4}};
}

bool BoxCollider::Covers(Vec2 point) const {
    const auto local = SeenAt(Owner(), point);
    return local && LocalRect().Contains(*local);
}

void CircleCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("radius", &CircleCollider::radius);
}

void CircleCollider::OnCreate() {
    if (radius != 0) return;
    const Rect shown = ShownRect(Owner());
    // The longer side is the diameter: a picture of 2 by 3 gives a radius of 1.5.
    radius = std::max(shown.Size().x, shown.Size().y) / 2;
    offset += shown.Center();
}

ConvexPiece CircleCollider::Placed(const Affine& placement) const {
    // A circle stays a circle under uneven scale and follows the longer axis: radius 0.5 scaled by
    // 2 and 3 becomes 1.5.
    return {{placement.Point(offset).XY()}, 1, radius * std::max(placement.x.Length(), placement.y.Length())};
}

Bounds CircleCollider::WorldBounds() const {
    const ConvexPiece disc = Placed(Owner().LocalToWorld());
    // The placed piece is flat, so the depth comes from the object.
    return Bounds::Around({disc.points[0], Owner().Position().z}, Vec2(2, 2) * disc.radius);
}

bool CircleCollider::Covers(Vec2 point) const {
    const ConvexPiece disc = Placed(Owner().LocalToWorld());
    // Without the first test, a circle scaled to nothing would still cover its own centre.
    return disc.radius > 0 && Distance(point, disc.points[0]) <= disc.radius;
}

void PolygonCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Property("points", &PolygonCollider::Points, &PolygonCollider::SetPoints);
}

// The only place that sets the points, so the triangles and the extent stay in step with them. All
// three leave out `offset`, which is added or taken off at each use.
void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    _triangles = Triangulate(_points);
    _extent = ExtentOf(_points);
}

void PolygonCollider::OnCreate() {
    if (!_points.empty()) return;
    const auto sprite = Get<Sprite>();
    // The picture's outline serves only when the sprite sets no size of its own and the outline
    // has at least three points; otherwise the shown rectangle becomes the polygon.
    if (!sprite || !sprite->picture || sprite->size || sprite->picture->outline.size() < 3) {
        return SetPoints(CornersOf(ShownRect(Owner())));
    }
    std::vector<Vec2> outline = sprite->picture->outline;
    // Flipping one axis reverses the direction of the outline, which `Triangulate` sets right.
    for (Vec2& point : outline) point = point * Vec2(sprite->flipX ? -1 : 1, sprite->flipY ? -1 : 1);
    SetPoints(std::move(outline));
}

std::vector<ConvexPiece> PolygonCollider::Pieces(const Affine& placement) const {
    // Works on a copy, so the stored triangles stay in the object's coordinates, whatever
    // placement is asked for.
    std::vector<ConvexPiece> pieces = _triangles;
    for (ConvexPiece& piece : pieces) {
        for (Vec2& point : piece.points) point = placement.Point(point + offset).XY();
    }
    return pieces;
}

bool PolygonCollider::Covers(Vec2 point) const {
    const auto local = SeenAt(Owner(), point);
    return local && std::ranges::any_of(_triangles, [&](const ConvexPiece& triangle) {
               // The triangles are stored without the offset, so it is taken off the point
               // instead.
               return TriangleContains(triangle.points[0], triangle.points[1], triangle.points[2], *local - offset);
           });
}

BoxVolume::BoxVolume() {
    Roster<BoxVolume>::Join(*this);
}

void BoxVolume::Describe(Schema& schema) {
    schema.Field("center", &BoxVolume::center);
    schema.Field("size", &BoxVolume::size);
}

// Every corner of the volume lies on its front or back face, so the bounds of the two together
// enclose it even when the object is turned. With a depth of 4 the faces lie 2 before and 2 behind
// `center`.
Bounds BoxVolume::WorldBounds() const {
    const auto face = [this](float z) {
        return Bounds::Of(Rect::Around({}, size.XY()),
                          Owner().LocalToWorld() * Affine{.origin = center + Vec3(0, 0, z)});
    };
    Bounds bounds = face(-size.z / 2);
    const Bounds back = face(size.z / 2);
    bounds.Include(back.min);
    bounds.Include(back.max);
    return bounds;
}

}  // namespace engine
