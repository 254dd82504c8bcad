/*
 * Draws a grid cell as framed text and gives cells their colours. SetShade puts the colours into a
 * widget's palette and paintEvent takes them from there, so edits can be shaded in the same way as
 * labels. Enter or a left click only emits CellEnter; what opens is up to the receiver.
 */
#include "controls/grid/LinkLabel.h"

#include "controls/Keys.h"

#include <QPainter>

namespace tl58 {
namespace {

constexpr QRgb kGrey = 0xC0C0C0;
constexpr QRgb kLightGrey = 0xE6E6E6;
constexpr QRgb kDisabledText = 0x606060;
constexpr QRgb kFrame = 0x909090;
constexpr int kPadding = 4;

} // namespace

QColor ShadeColor(CellShade shade) {
    // Plain would come out light grey here, so SetShade returns before asking for it.
    return shade == CellShade::White ? QColor(Qt::white) : shade == CellShade::Grey ? kGrey : kLightGrey;
}

void SetShade(QWidget& cell, CellShade shade) {
    if (shade == CellShade::Plain)
        return;
    QPalette palette;
    palette.setColor(QPalette::Base, ShadeColor(shade));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Base, kGrey);
    palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    cell.setPalette(palette);
    cell.setBackgroundRole(QPalette::Base);
    cell.setForegroundRole(QPalette::Text);
}

CLinkLabel::CLinkLabel(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CLinkLabel::SetText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleDescription(text);
    if (const int textWidth = fontMetrics().horizontalAdvance(text); textWidth > m_textWidth) {
        m_textWidth = textWidth;
        updateGeometry();
    }
    update();
}

void CLinkLabel::SetOpen(bool open) {
    m_open = open;
    update();
}

QSize CLinkLabel::sizeHint() const {
    // A text 40 pixels wide asks for 48, with the padding on both sides.
    return {m_textWidth + 2 * kPadding, fontMetrics().height() + 2 * kPadding};
}

void CLinkLabel::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(*event))
        emit CellEnter();
    else
        QWidget::keyPressEvent(event);
}

void CLinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit CellEnter();
}

void CLinkLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Fills everything with the frame colour; the next fill, one pixel smaller on each side,
    // leaves just the frame.
    painter.fillRect(rect(), IsCurrent() ? QColor(Qt::red) : kFrame);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().brush(backgroundRole()));
    painter.setPen(IsCurrent() ? QColor(Qt::red) : palette().color(foregroundRole()));
    painter.drawText(rect().adjusted(kPadding, 0, -kPadding, 0), static_cast<int>(m_alignment), m_text);
}

} // namespace tl58
