// Pixel-exact drawings, written as tables of strokes that hang on the edges of a rectangle.
#pragma once

#include "controls/flat/Shades.h"

#include <QRect>

#include <span>

class QBrush;
class QPainter;

namespace tl58::art {

// A plain number counts from the left or top edge.
struct Coordinate {
    constexpr Coordinate(int offset, int extents = 0, int halves = 0)
        : Offset(offset), Extents(extents), Halves(halves) {}

    int Offset;
    int Extents;
    int Halves;
};

constexpr Coordinate operator+(Coordinate a, Coordinate b) {
    return {a.Offset + b.Offset, a.Extents + b.Extents, a.Halves + b.Halves};
}

constexpr Coordinate operator-(Coordinate a, Coordinate b) {
    return {a.Offset - b.Offset, a.Extents - b.Extents, a.Halves - b.Halves};
}

// The edges, of which right and bottom lie just outside, and half the shorter side.
// NOLINTNEXTLINE(readability-identifier-naming): the tables read best with single letters.
inline constexpr Coordinate L{0}, T{0}, R{0, 1}, B{0, 1}, H{0, 0, 1};

struct Point {
    Coordinate X;
    Coordinate Y;
};

// One point is a pixel; more are a line that stops just short of the last.
struct Stroke {
    Ink Color;
    std::initializer_list<Point> Points;
};

using Drawing = std::span<const Stroke>;

// How far the first rows of a rounded shape are set in.
using Corner = std::array<int, 4>;
inline constexpr Corner kSquare{}, kNicked{1}, kRounded{2, 1}, kSmallCircle{3, 1, 1}, kCircle{4, 2, 1, 1};

struct Canvas {
    QPainter& Painter;
    Inks Colors;

    [[nodiscard]] Canvas With(std::initializer_list<Inks::Substitution> substitutions) const {
        return {Painter, Colors.With(substitutions)};
    }

    void Fill(const QRect& rect, Ink ink) const;
    void Line(QPoint from, QPoint to, Ink ink) const;
    void Draw(const QRect& rect, Drawing drawing) const;
    void Draw(QPoint origin, Drawing drawing) const { Draw(QRect(origin, QSize(0, 0)), drawing); }
    void Polygon(const QRect& rect, const Stroke& outline, Ink fill) const;
    void Box(const QRect& rect, const Corner& corner, const QColor& outline, const QBrush& fill) const;
    void Box(const QRect& rect, const Corner& corner, Ink outline, Ink fill) const;
    void Bevel(const QRect& rect, Ink topLeft, Ink bottomRight) const;
    void FocusFrame(const QRect& rect) const;
};

inline QRect Shrunk(const QRect& rect, int pixels) {
    return rect.adjusted(pixels, pixels, -pixels, -pixels);
}

} // namespace tl58::art
