// Points, rectangles and 2D affine transforms of the display tree. Stage coordinates are the
// design-size coordinates of the stage (see Stage::kWidth), y pointing down.
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle; one with no area (width or height <= 0) covers no point.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const {
        return !empty() && p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    // Touching edges count as overlapping, as drop tests of art laid edge to edge expect.
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x <= o.right() && o.x <= right() && y <= o.bottom() &&
               o.y <= bottom();
    }
    // The smallest rectangle holding both; a rectangle with no area adds nothing.
    Rect united(const Rect& o) const {
        if (empty()) {
            return o;
        }
        if (o.empty()) {
            return *this;
        }
        const double left = std::min(x, o.x);
        const double top = std::min(y, o.y);
        return {left, top, std::max(right(), o.right()) - left, std::max(bottom(), o.bottom()) - top};
    }
};

// Maps a point p to (a*p.x + c*p.y + tx, b*p.x + d*p.y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after inner: first inner, then this.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // A scale of 0 makes the transform singular; the inverse then maps everything to the origin.
    Transform inverted() const {
        const double det = a * d - b * c;
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // Axis-aligned bounds of a transformed rectangle.
    Rect apply(const Rect& r) const {
        if (r.empty()) {
            return {};
        }
        const Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}),
                            apply(Point{r.x, r.bottom()}), apply(Point{r.right(), r.bottom()})};
        double left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
        for (const Point& q : p) {
            left = std::min(left, q.x);
            right = std::max(right, q.x);
            top = std::min(top, q.y);
            bottom = std::max(bottom, q.y);
        }
        return {left, top, right - left, bottom - top};
    }
};

} // namespace platform
