/*
 * Paints small shapes pixel by pixel from stroke tables. Place turns a stroke's coordinates into
 * points of a given rectangle, Draw joins those through Line, and Line sets its pixels through
 * Fill. Polygon lays its outline over the fill with Draw, and Bevel is a table for Draw. Polygon
 * and FocusFrame leave their pen and brush set on the painter.
 */
#include "controls/flat/LineArt.h"

#include <QPainter>

#include <algorithm>

namespace tl58::art {
namespace {

// In a rectangle 10 wide and 6 high, half is 3, and R - 1 becomes -1 + 1 * 10 = 9, the last
// column.
QPolygon Place(const QRect& rect, const Stroke& stroke) {
    const int half = std::min(rect.width(), rect.height()) / 2;
    const auto place = [&](Coordinate at, int extent) { return at.Offset + at.Extents * extent + at.Halves * half; };
    QPolygon points;
    for (const Point& point : stroke.Points)
        points << rect.topLeft() + QPoint(place(point.X, rect.width()), place(point.Y, rect.height()));
    return points;
}

} // namespace

void Canvas::Fill(const QRect& rect, Ink ink) const {
    if (rect.isValid())
        Painter.fillRect(rect, Colors[ink]);
}

void Canvas::Line(QPoint from, QPoint to, Ink ink) const {
    const QPoint way = to - from;
    const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
    // Multiplying before the rounding division keeps slanted lines even: a way of (4, 2) sets (0,
    // 0), (1, 1), (2, 1) and (3, 2). Equal ends set nothing.
    for (int step = 0; step < steps; ++step)
        Fill({from + way * step / steps, QSize(1, 1)}, ink);
}

void Canvas::Draw(const QRect& rect, Drawing drawing) const {
    for (const Stroke& stroke : drawing) {
        const QPolygon points = Place(rect, stroke);
        if (points.size() == 1)
            Fill({points.front(), QSize(1, 1)}, stroke.Color);
        for (qsizetype i = 1; i < points.size(); ++i)
            Line(points[i - 1], points[i], stroke.Color);
    }
}

void Canvas::Polygon(const QRect& rect, const Stroke& outline, Ink fill) const {
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colors[fill]);
    Painter.drawPolygon(QPolygonF(Place(rect, outline)).translated(0.5, 0.5)); // through the pixels' centres
    // Strokes are not closed for you as the fill is, so the outline has to repeat its first point.
    Draw(rect, {&outline, 1});
}

void Canvas::Box(const QRect& rect, const Corner& corner, const QColor& outline, const QBrush& fill) const {
    const auto inset = [&](int row) { return row < std::ssize(corner) ? corner[row] : 0; };
    for (int y = 0; y < rect.height(); ++y) {
        const QRect line(rect.left(), rect.top() + y, rect.width(), 1);
        const int row = std::min(y, rect.height() - 1 - y);
        Painter.fillRect(line.adjusted(inset(row), 0, -inset(row), 0), outline);
        if (row > 0) {
            // The fill starts behind the previous row's inset, so that the outline has no gaps. In
            // kCircle, row 1 is set in by 2 and filled from max(3, 4) = 4, which leaves pixels 2
            // and 3 as outline.
            const int inner = std::max(inset(row) + 1, inset(row - 1));
            Painter.fillRect(line.adjusted(inner, 0, -inner, 0), fill);
        }
    }
}

void Canvas::Box(const QRect& rect, const Corner& corner, Ink outline, Ink fill) const {
    Box(rect, corner, Colors[outline], Colors[fill]);
}

void Canvas::Bevel(const QRect& rect, Ink topLeft, Ink bottomRight) const {
    // As lines stop short of their last point, the top right and bottom left corners belong to the
    // second stroke.
    const Stroke bevel[] = {{topLeft, {{L, B - 2}, {L, T}, {R - 1, T}}},
                            {bottomRight, {{R - 1, T}, {R - 1, B - 1}, {L - 1, B - 1}}}};
    Draw(rect, bevel);
}

void Canvas::FocusFrame(const QRect& rect) const {
    Painter.setPen(QPen(Colors[Ink::Frame], 1, Qt::DotLine));
    Painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the width and height it is given.
    Painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace tl58::art
