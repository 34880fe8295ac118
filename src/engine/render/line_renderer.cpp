/*
 * Turns a list of points into a textured band of triangles. Path places the points in the world,
 * bows a two-point line and drops near repeats; WorldBounds and Draw both start from it. Draw
 * measures the distance along the path, cuts each segment at the borders of the picture's tiles
 * and adds a pair of vertices at each cut. A plain line borrows the dot's texture and gets discs
 * at its ends and sharp corners.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/dot.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float ShortestSegment = 0.002f;
constexpr float MaxTiles = 1000;
/// The cosine of the sharpest turn at which two segments share an edge; a sharper one gets a round joint.
constexpr float GentleTurn = 0.85f;
/// Of a bowed line; an even number puts a point in the middle.
constexpr int BowSegments = 16;

Vec2 Heading(const std::vector<Vec2>& path, std::size_t segment) {
    return (path[segment + 1] - path[segment]).Normalized();
}

bool BendsGently(const std::vector<Vec2>& path, std::size_t point) {
    // The first and last points have only one segment and never count as gentle. A turn of 30
    // degrees passes with a cosine of 0.87, one of 45 fails with 0.71.
    return point > 0 && point + 1 < path.size() && Dot(Heading(path, point - 1), Heading(path, point)) > GentleTurn;
}

/// The unit vector across a segment, at one of its two points.
Vec2 Across(const std::vector<Vec2>& path, std::size_t segment, std::size_t point) {
    // At a gentle bend both neighbouring segments use the mean of their headings, so their edges
    // meet without a gap or overlap.
    const Vec2 along = BendsGently(path, point) ? (Heading(path, point - 1) + Heading(path, point)).Normalized()
                                                : Heading(path, segment);
    return {-along.y, along.x};
}

}  // namespace

void LineRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("points", &LineRenderer::points);
    schema.Field("worldSpace", &LineRenderer::worldSpace);
    schema.Field("width", &LineRenderer::width);
    schema.Field("startColor", &LineRenderer::startColor);
    schema.Field("endColor", &LineRenderer::endColor);
    schema.Field("picture", &LineRenderer::picture);
    schema.Field("textureScale", &LineRenderer::textureScale);
    schema.Field("upright", &LineRenderer::upright);
    schema.Field("bend", &LineRenderer::bend);
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    // All the points added take the new position: with one point present, index 3 fills 1, 2 and 3
    // alike. A negative index makes at() throw.
    if (index >= std::ssize(points)) points.resize(index + 1, point);
    points.at(index) = point;
}

std::vector<Vec2> LineRenderer::Path() const {
    std::vector<Vec2> placed;
    for (const Vec3 point : points) placed.push_back((worldSpace ? point : Owner().ToWorld(point)).XY());
    // At t = 0.5 the control point weighs one half, hence the doubled bend: from (0, 0) to (4, 0)
    // with bend (0, 1) the control is (2, 2) and the middle (2, 1).
    if (placed.size() == 2 && bend != Vec2()) {
        // The quadratic curve through both ends whose middle is the straight middle moved by the bend.
        const Vec2 from = placed[0], to = placed[1], control = (from + to) / 2 + bend * 2;
        placed.clear();
        for (int i = 0; i <= BowSegments; ++i) {
            const float t = static_cast<float>(i) / BowSegments;
            placed.push_back(from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t));
        }
    }
    std::vector<Vec2> path;
    for (const Vec2 point : placed) {
        // Measured from the last point kept, not the last one given, so a run of tiny steps still
        // adds up to a segment. It also keeps Heading from normalizing a zero vector.
        if (path.empty() || Distance(path.back(), point) >= ShortestSegment) path.push_back(point);
    }
    return path;
}

Bounds LineRenderer::WorldBounds() const {
    const auto path = Path();
    const Vec3 first = path.empty() ? Owner().Position() : Vec3(path[0], Owner().Position().z);
    Bounds bounds{first, first};
    for (const Vec2 point : path) bounds.Include({point, first.z});
    // Adding the whole width to the size leaves half of it on either side of the path.
    return Bounds::Around(bounds.Center(), bounds.Size() + Vec3(width, width));
}

float LineRenderer::TileLength(float lineLength) const {
    if (!picture) return lineLength;
    const Vec2 size = picture->rect.Size();
    // The picture's side across the band is fitted to the width: at width 0.5 a 2 by 1 picture is
    // 1 unit long, or 0.25 when upright.
    const float natural = width * (upright ? size.y / size.x : size.x / size.y);
    // The lower limit keeps a tiny tile from producing a flood of vertices; a scale of 4 on a line
    // of 8 units gives tiles of 2.
    return std::max(textureScale.x > 0 ? lineLength / textureScale.x : natural, lineLength / MaxTiles);
}

void LineRenderer::Draw(Painter& painter) const {
    const auto path = Path();
    if (path.size() < 2) return;
    // Entry i is the distance along the path to point i. The last is above zero, as Path keeps its
    // points apart, so colorAt can divide by it.
    std::vector<float> reached{0};
    for (std::size_t i = 1; i < path.size(); ++i) reached.push_back(reached.back() + Distance(path[i - 1], path[i]));
    const float tile = TileLength(reached.back());
    const auto colorAt = [&](float way) { return Lerp(startColor, endColor, way / reached.back()) * materialColor; };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const auto addEdge = [&](std::size_t segment, float way, float inTile) {
        const float share = InverseLerp(reached[segment], reached[segment + 1], way);
        const Vec2 middle = Lerp(path[segment], path[segment + 1], share);
        const Vec2 half = Lerp(Across(path, segment, segment), Across(path, segment, segment + 1), share) * (width / 2);
        // A plain line is the dot's middle column drawn out, which gives it the dot's smooth edge.
        const float u = picture ? inTile : 0.5f;
        vertices.push_back({middle + half, upright ? Vec2(1, u) : Vec2(u, 0), colorAt(way)});
        vertices.push_back({middle - half, upright ? Vec2(0, u) : Vec2(u, 1), colorAt(way)});
    };
    // Cutting at tile borders keeps the texture coordinate between 0 and 1 without a repeating
    // texture. With tiles of 2, a segment from 1 to 5 runs from 0.5 to 2.5 and yields the pieces
    // 0.5 to 1, 1 to 2 and 2 to 2.5.
    for (std::size_t segment = 0; segment + 1 < path.size(); ++segment) {
        const float from = reached[segment] / tile, to = reached[segment + 1] / tile;
        for (int number = static_cast<int>(from); static_cast<float>(number) < to; ++number) {
            const auto start = static_cast<float>(number);
            // The indices go in first, while the vertex count still names the first of the four
            // corners that the two addEdge calls append.
            for (const int corner : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<int>(vertices.size()) + corner);
            for (const float at : {std::max(from, start), std::min(to, start + 1)})
                addEdge(segment, at * tile, at - start);
        }
    }
    Texture* texture = (picture ? picture : DotPicture())->texture.get();
    // The width in target pixels, which divides the texture side lying across the band to give the
    // density.
    const float pixelsAcross = painter.transform.Vector({width, 0}).Length();
    if (!texture || pixelsAcross == 0) return;
    painter.Triangles(texture, vertices, indices,
                      static_cast<float>(upright ? texture->Width() : texture->Height()) / pixelsAcross);
    if (picture) return;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Both ends fail BendsGently, so they get their round caps here along with the sharp
        // corners.
        if (!BendsGently(path, i)) painter.Quad(texture, Rect::Around(path[i], {width, width}), colorAt(reached[i]));
    }
}

}  // namespace engine
