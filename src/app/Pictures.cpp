/*
 * Paints the toolbar pictures from polygons, boxes and arcs in a square of 24 logical units.
 * DrawPicture prepares the pixmap and the outline pen, and Draw then adds the shapes of the chosen
 * picture, later ones covering earlier ones.
 */
#include "app/Pictures.h"

#include <QPainter>
#include <QWidget>

namespace tl58 {
namespace {

constexpr int kSize = 24;
// These carry no alpha byte; QColor ignores it when made from a QRgb, so the fills are opaque.
constexpr QRgb kYellow = 0xF2C14E, kBlue = 0x3B7DD8, kGreen = 0x3FA34D, kRed = 0xD9483B, kWhite = 0xFFFFFF,
               kGrey = 0x8A929C;

void Shape(QPainter& painter, QRgb fill, const QList<QPointF>& corners) {
    painter.setBrush(QColor(fill));
    painter.drawPolygon(corners);
}

void Box(QPainter& painter, QRgb fill, const QRectF& box) {
    Shape(painter, fill, {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()});
}

// Keeps to the right of x = 13, which leaves the left half for the arrow of Read or Send. The half
// coordinates centre a one-unit outline on whole pixels at a ratio of 1.
void DrawRadio(QPainter& painter) {
    Box(painter, kGrey, {20.5, 1.5, 2, 6});
    Box(painter, kGrey, {13.5, 7.5, 9, 15});
    Box(painter, kWhite, {15.5, 9.5, 5, 4});
}

void Draw(QPainter& painter, Picture picture) {
    switch (picture) {
    case Picture::Open:
        Shape(painter, kYellow, {{1.5, 4.5}, {8.5, 4.5}, {10.5, 6.5}, {19.5, 6.5}, {19.5, 19.5}, {1.5, 19.5}});
        Shape(painter, kYellow, {{1.5, 19.5}, {5.5, 10.5}, {23, 10.5}, {19.5, 19.5}});
        break;
    case Picture::Save:
        Shape(painter, kBlue, {{2.5, 2.5}, {18.5, 2.5}, {21.5, 5.5}, {21.5, 21.5}, {2.5, 21.5}});
        Box(painter, kGrey, {7.5, 2.5, 9, 6});
        Box(painter, kWhite, {5.5, 12.5, 13, 9});
        break;
    case Picture::Read:
        DrawRadio(painter);
        Shape(painter, kGreen,
              {{0.5, 14.5}, {6.5, 8}, {6.5, 12.5}, {11.5, 12.5}, {11.5, 16.5}, {6.5, 16.5}, {6.5, 21}});
        break;
    case Picture::Send:
        DrawRadio(painter);
        Shape(painter, kRed, {{11.5, 14.5}, {5.5, 8}, {5.5, 12.5}, {0.5, 12.5}, {0.5, 16.5}, {5.5, 16.5}, {5.5, 21}});
        break;
    case Picture::Help:
        painter.setBrush(QColor(kBlue));
        painter.drawEllipse(QRectF(1.5, 1.5, 21, 21));
        painter.setPen(QPen(QColor(kWhite), 2.4, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree, counterclockwise if positive. From 170 degrees the
        // arc runs 260 clockwise over the top to -90, the bottom of its box at (12, 12.5), where
        // the next line starts.
        painter.drawArc(QRectF(8.5, 5.5, 7, 7), 170 * 16, -260 * 16);
        painter.drawLine(QLineF(12, 12.5, 12, 14));
        // With the round cap, the point becomes a dot as wide as the pen.
        painter.drawPoint(QPointF(12, 18));
        break;
    }
}

} // namespace

QIcon DrawPicture(Picture picture, const QWidget& widget) {
    // At a ratio of 1.5 the pixmap has 36 by 36 device pixels, while the shapes keep their
    // coordinates from 0 to 24.
    QPixmap pixmap(QSize(kSize, kSize) * widget.devicePixelRatio());
    pixmap.setDevicePixelRatio(widget.devicePixelRatio());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(widget.palette().color(QPalette::WindowText));
    Draw(painter, picture);
    painter.end();
    return pixmap;
}

} // namespace tl58
