/*
 * Supplies the value types that the baker measures with, in drawing units or in pixels, whichever
 * the caller is working in.
 */
#pragma once

namespace art {

struct Point {
    double x = 0;
    double y = 0;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Point Centre() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace art
