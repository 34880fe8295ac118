/*
 * Turns the solid part of a bitmap into a polygon with few corners. Silhouette decides which
 * pixels are solid, walks the edges between solid and clear pixels, and keeps the walk that
 * encloses the largest area, or falls back on the extents of the rows when the drawing is in
 * pieces. Simplify then picks the corners that matter most. Points are pixel corners with y
 * pointing down, and outer edges run clockwise on screen, which gives them a positive area.
 */
#include "outline.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace art {
namespace {

using Polygon = std::vector<Point>;

/// A drawing whose largest piece is less than this share of it is outlined as a whole.
constexpr double MainPieceShare = 0.8;
// Once four points are kept, a corner no further than this from the polygon so far is not worth
// adding.
constexpr double TolerancePixels = 1;

double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive when the polygon runs clockwise on screen: (0,0), (2,0), (2,2), (0,2)
// gives 8 / 2 = 4.
double Area(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return twice / 2;
}

double DistanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    // The floor covers a segment whose ends coincide, which Simplify passes in while it has one
    // point; the result is then the distance to that point.
    const double lengthSquared = std::max(along.x * along.x + along.y * along.y, 1e-9);
    const double t = std::clamp((offset.x * along.x + offset.y * along.y) / lengthSquared, 0.0, 1.0);
    return std::hypot(offset.x - along.x * t, offset.y - along.y * t);
}

/// The pixels that are at least half as opaque as the most opaque one, which leaves soft shadows out.
class Silhouette {
public:
    // Needs at least one pixel, and a bitmap that outlives this object. A peak alpha of 255 gives
    // a threshold of 127, so 128 is solid; an all-clear bitmap has nothing solid.
    explicit Silhouette(const Bitmap& bitmap)
        : _bitmap(bitmap), _threshold(std::ranges::max(bitmap.pixels, {}, &Pixel::alpha).alpha / 2) {}

    Polygon Outline() const {
        Polygon largest;
        double largestArea = 0;
        double solidArea = 0;
        std::vector<bool> walked(_bitmap.pixels.size());
        for (int y = 0; y < _bitmap.height; ++y) {
            for (int x = 0; x < _bitmap.width; ++x) {
                if (!Solid(x, y)) {
                    continue;
                }
                ++solidArea;
                // An edge loop has at least one top side, so starting at unwalked ones finds them
                // all once. Loops around holes run the other way, get a negative area and never
                // win.
                if (!Solid(x, y - 1) && !walked[_bitmap.Index(x, y)]) {
                    Polygon edge = WalkEdge(x, y, walked);
                    if (const double area = Area(edge); area > largestArea) {
                        largestArea = area;
                        largest = std::move(edge);
                    }
                }
            }
        }
        // Two separate pieces of 100 pixels each give 100 against 200 * 0.8 = 160, so the rows are
        // used. With nothing solid, 0 >= 0 returns the empty polygon.
        return largestArea >= solidArea * MainPieceShare ? largest : RowExtents();
    }

private:
    bool Solid(int x, int y) const { return _bitmap.Contains(x, y) && _bitmap.At(x, y).alpha > _threshold; }

    /// Follows pixel corners from the top edge of a pixel, with the solid on the right hand, until back at the start.
    Polygon WalkEdge(int startX, int startY, std::vector<bool>& walked) const {
        Polygon corners;
        int x = startX;
        int y = startY;
        int dx = 1;
        int dy = 0;
        do {
            if (dx == 1) {
                walked[_bitmap.Index(x, y)] = true;
            }
            x += dx;
            y += dy;
            // The two pixels beyond the corner just reached. The sums in brackets are 0 or -2, so
            // the halving is exact: heading right, these are (x, y) and (x, y - 1).
            const bool aheadRight = Solid(x + (dx - dy - 1) / 2, y + (dy + dx - 1) / 2);
            const bool aheadLeft = Solid(x + (dx + dy - 1) / 2, y + (dy - dx - 1) / 2);
            if (aheadRight && !aheadLeft) {
                continue;
            }
            corners.push_back({static_cast<double>(x), static_cast<double>(y)});
            // Turns right when the solid ends, even if the pixel ahead on the left is solid, so
            // pixels that touch only at a corner count as separate pieces.
            const int turn = aheadRight ? -1 : 1;
            dx = -turn * std::exchange(dy, turn * dx);
        } while (x != startX || y != startY || dx != 1);
        return corners;
    }

    /// Down the rightmost solid pixel of every row, and up the leftmost.
    Polygon RowExtents() const {
        Polygon rightSide;
        Polygon leftSide;
        for (int y = 0; y < _bitmap.height; ++y) {
            int left = 0;
            int right = _bitmap.width;
            while (left < right && !Solid(left, y)) {
                ++left;
            }
            while (left < right && !Solid(right - 1, y)) {
                --right;
            }
            if (left < right) {
                // `right` is one past the last solid pixel, so solid pixels 3 to 5 give the sides
                // 3 and 6.
                leftSide.push_back({static_cast<double>(left), y + 0.5});
                rightSide.push_back({static_cast<double>(right), y + 0.5});
            }
        }
        rightSide.insert(rightSide.end(), leftSide.rbegin(), leftSide.rend());
        return rightSide;
    }

    const Bitmap& _bitmap;
    int _threshold;
};

/// Starts from one point and keeps adding whichever lies furthest from the polygon so far.
Polygon Simplify(const Polygon& polygon, std::size_t maxPoints) {
    std::set<std::size_t> kept{0};
    while (kept.size() < maxPoints) {
        std::size_t furthest = 0;
        // Up to four points any distance will do, so that a small or thin shape still gets a
        // polygon with some area.
        double furthestDistance = kept.size() < 4 ? 0 : TolerancePixels;
        for (auto from = kept.begin(); from != kept.end(); ++from) {
            const std::size_t to = std::next(from) == kept.end() ? polygon.size() : *std::next(from);
            for (std::size_t i = *from + 1; i < to; ++i) {
                const double distance = DistanceToSegment(polygon[i], polygon[*from], polygon[to % polygon.size()]);
                if (distance > furthestDistance) {
                    furthestDistance = distance;
                    furthest = i;
                }
            }
        }
        // `furthest` is still 0 when no point was far enough, and 0 is always kept, so the failed
        // insert ends the loop.
        if (!kept.insert(furthest).second) {
            break;
        }
    }
    Polygon simple;
    for (const std::size_t index : kept) {
        simple.push_back(polygon[index]);
    }
    return simple;
}

}  // namespace

std::vector<Point> TraceOutline(const Bitmap& bitmap, std::size_t maxPoints) {
    const Polygon outline = Silhouette(bitmap).Outline();
    return outline.empty() ? outline : Simplify(outline, maxPoints);
}

}  // namespace art
