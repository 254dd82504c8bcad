/*
 * Draws a slider's channel, marked range and thumb by hand, and leaves the tick marks to the
 * widget style. The style also says where the handle is, and the channel is placed by the centre
 * of the thumb derived from it, so the two stay in line when ticks shift the handle. The marked
 * range is worked out inside the channel at each paint. The drawing order is ticks, channel,
 * range, thumb and focus frame, with the later parts covering the earlier.
 */
#include "controls/flat/FlatSlider.h"

#include "controls/flat/LineArt.h"

#include <QStyleOptionSlider>
#include <QStylePainter>

namespace tl58 {
namespace {

using namespace art;
using enum Ink;

constexpr int kThumbThickness = 11;
constexpr int kChannelThickness = 6;

// Recolours the single corner pixels of the bevel that DrawThumb has just drawn.
const Stroke kBoxCorners[] = {
    {Lighter2, {{L, T}}},
    {Own, {{R - 1, T}}},
    {Darker2, {{R - 1, B - 1}}},
    {Own, {{L, B - 1}}},
};

// The arrow-shaped thumbs: the outline first, then the light on it.
const Stroke kArrowUp[] = {
    {Frame,
     {{L, T + H - 1},
      {L, B - 2},
      {L + 1, B - 1},
      {R - 2, B - 1},
      {R - 1, B - 2},
      {R - 1, T + H - 1},
      {R - H, T},
      {L + H - 1, T},
      {L, T + H - 1}}},
    {Lighter1, {{L + 1, T + H}, {L + 1, B - 2}}},
    {Lighter1, {{R - H, T + 1}, {R - H - 2, T + 1}}},
    {Lighter2, {{L + 1, T + H - 1}, {L + H, T}}},
    {Darker1, {{L + 2, B - 2}, {R - 2, B - 2}, {R - 2, T + H - 1}, {R - H, T + 1}}},
};

const Stroke kArrowDown[] = {
    {Frame,
     {{L, T + 1}, {L, B - H}, {L + H - 1, B - 1}, {R - H, B - 1}, {R - 1, B - H}, {R - 1, T + 1}, {R - 2, T}, {L, T}}},
    {Lighter2, {{L + 1, T + 1}}},
    {Lighter1, {{L + 1, T + 2}, {L + 1, B - H + 1}}},
    {Lighter1, {{L + 2, T + 1}, {R - 2, T + 1}}},
    {Darker1, {{L + 2, B - H + 1}, {L + H - 1, B - 2}, {R - H, B - 2}}},
    {Darker1, {{R - 2, B - H - 1}, {R - 2, T + 1}}},
    {Darker2, {{R - H, B - 2}, {R - 1, B - H - 1}}},
};

const Stroke kArrowLeft[] = {
    {Frame,
     {{L + H - 1, T},
      {L, T + H - 1},
      {L, B - H},
      {L + H - 1, B - 1},
      {R - 2, B - 1},
      {R - 1, B - 2},
      {R - 1, T + 1},
      {R - 2, T},
      {L + H - 2, T}}},
    {Lighter2, {{L + 1, T + H - 1}, {L + H, T}}},
    {Lighter1, {{L + 1, T + H + 1}, {L + 1, T + H - 1}}},
    {Lighter1, {{L + H, T + 1}, {R - 2, T + 1}}},
    {Darker1, {{L + 2, B - H + 1}, {L + H - 1, B - 2}, {R - 2, B - 2}, {R - 2, T + 1}}},
};

const Stroke kArrowRight[] = {
    {Frame,
     {{L, T + 1}, {L, B - 2}, {L + 1, B - 1}, {R - H, B - 1}, {R - 1, B - H}, {R - 1, T + H - 1}, {R - H, T}, {L, T}}},
    {Lighter1, {{L + 1, B - 2}, {L + 1, T + 1}, {R - H + 1, T + 1}}},
    {Lighter2, {{L + 1, T + 1}}},
    {Darker1, {{L + 2, B - 2}, {R - H, B - 2}}},
    {Darker1, {{R - 2, T + H}, {R - 2, T + H - 1}, {R - H, T + 1}}},
    {Darker2, {{R - H, B - 2}, {R - 1, B - H - 1}}},
};

struct ArrowThumb {
    // The outline has to be the first stroke: DrawThumb takes it for the polygon and draws the
    // rest as light on top.
    Drawing Strokes;
    // What to cut off the thumb to get the area of the grip, in the order left, top, right,
    // bottom. The arrows up and down lose two pixels on the side of their point.
    QMargins AroundGrip;
};

// By orientation, then by whether the ticks come first.
const ArrowThumb kArrowThumbs[2][2] = {
    {{kArrowDown, {1, 0, 1, 2}}, {kArrowUp, {1, 2, 1, 0}}},
    {{kArrowRight, {0, 1, 1, 0}}, {kArrowLeft, {2, 1, 0, 0}}},
};

const Stroke kChannelEdge[] = {
    {FaceMix, {{L, B - 2}, {L, T + 2}, {L + 2, T}, {R - 2, T}}},
    {Highlight, {{L + 1, B - 1}, {L + 2, B}, {R - 2, B}, {R - 2, B - 1}, {R - 1, B - 1}, {R - 1, T + 2}, {R - 3, T}}},
};

// Light ridges with a dark groove between each two.
void DrawGrip(const Canvas& canvas, const QRect& rect, bool vertical, int thickness) {
    // A thumb 11 thick gets 7 lines, four light and three dark. One of 6 to 9 gets 4, and a
    // thinner one stays plain.
    const int lines = thickness > 9 ? 7 : thickness > 5 ? 4 : 0;
    const int length = vertical ? rect.width() : rect.height();
    for (int line = 1; line <= lines; ++line) {
        // Lines are counted across the thickness and run along the other axis, so this swaps the
        // coordinates for a vertical slider.
        const auto at = [&](int along) {
            return rect.topLeft() + (vertical ? QPoint(along, line) : QPoint(line, along));
        };
        if (line % 2 == 0) {
            canvas.Line(at(5), at(length - 4), Darker1);
        } else {
            canvas.Line(at(5), at(length - 5), Lighter1);
            // Drawn after the ridge, so that its first pixels come out brighter.
            canvas.Line(at(4), at(5), Lighter2);
        }
    }
}

void DrawThumb(const Canvas& canvas, const QRect& thumb, const QSlider& slider) {
    const bool vertical = slider.orientation() == Qt::Vertical;
    const int thickness = vertical ? thumb.height() : thumb.width();
    QRect grip = Shrunk(thumb, 1);
    if (slider.tickPosition() == QSlider::TicksBothSides) {
        canvas.Box(thumb, kNicked, Frame, Own);
        canvas.Bevel(grip, Lighter1, Darker1);
        canvas.Draw(grip, kBoxCorners);
    } else {
        // Qt gives TicksLeft the same value as TicksAbove, so one test serves both orientations.
        // Without ticks the index is 0, which points the thumb down or right.
        const ArrowThumb& arrow = kArrowThumbs[vertical][slider.tickPosition() == QSlider::TicksAbove];
        canvas.Polygon(thumb, arrow.Strokes.front(), Own);
        // A horizontal thumb of 5 pixels or less shows just its polygon, without the light
        // strokes.
        if (vertical || thickness > 5)
            canvas.Draw(thumb, arrow.Strokes.subspan(1));
        grip = thumb - arrow.AroundGrip;
    }
    if (slider.isEnabled())
        DrawGrip(canvas, grip, vertical, thickness);
}

void DrawChannel(const Canvas& canvas, QRect channel, const QSlider& slider) {
    const bool vertical = slider.orientation() == Qt::Vertical;
    if (slider.minimum() != 0 || slider.maximum() != 0)
        channel.adjust(0, 1, 0, -1);
    // The negative margin adds a row at the bottom of a horizontal channel. With a range other
    // than 0 to 0 its height goes from 6 to 4 above and to 5 here.
    channel -= vertical ? QMargins(0, 1, 0, 1) : QMargins(1, 0, 1, -1);
    canvas.Box(channel, kNicked, DarkMix, slider.isEnabled() ? Window : Face);
    canvas.Draw(channel.adjusted(-1, -1, 1, 0), kChannelEdge);
}

} // namespace

CFlatSlider::CFlatSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent), m_faceColor(palette().color(QPalette::Active, QPalette::Button)),
      m_selectionColor(palette().color(QPalette::Active, QPalette::Highlight)),
      m_channelColor(palette().color(QPalette::Active, QPalette::Base)) {}

void CFlatSlider::SetFaceColor(const QColor& color) {
    m_faceColor = color;
    update();
}

void CFlatSlider::SetSelectionColor(const QColor& color) {
    m_selectionColor = color;
    update();
}

void CFlatSlider::SetSelection(int start, int end) {
    // The values are kept as given and clamped when painted, so the selection may be set before
    // the range.
    m_selectionStart = start;
    m_selectionEnd = end;
    update();
}

QRect CFlatSlider::ThumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this) & rect();
    // The handle is limited to 11 pixels in the direction of travel and centred in the style's
    // rectangle. One of 20 by 20 becomes 11 by 20 in a horizontal slider, and a smaller one keeps
    // its size.
    const QSize widest = orientation() == Qt::Vertical ? QSize(handle.width(), kThumbThickness)
                                                       : QSize(kThumbThickness, handle.height());
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, handle.size().boundedTo(widest), handle);
}

QRect CFlatSlider::ChannelRect() const {
    // The offset is 6 / 2 - 1 = 2, so a thumb centred at y = 10 gives a channel over rows 8 to 13.
    const QPoint edge = ThumbRect().center() - QPoint(kChannelThickness / 2 - 1, kChannelThickness / 2 - 1);
    return orientation() == Qt::Vertical ? QRect(edge.x(), 0, kChannelThickness, height())
                                         : QRect(0, edge.y(), width(), kChannelThickness);
}

QRect CFlatSlider::SelectionRect(bool upsideDown) const {
    const QRect channel = ChannelRect();
    const bool vertical = orientation() == Qt::Vertical;
    const int length = vertical ? channel.height() : channel.width();
    const auto place = [&](int value) {
        // Clamping keeps the marks inside the channel, and 64 bits keep the difference and the
        // product from overflowing.
        const qint64 steps = qint64{qBound(minimum(), value, maximum())} - minimum();
        return static_cast<int>(length * steps / std::max<qint64>(qint64{maximum()} - minimum(), 1));
    };
    int before = place(m_selectionStart);
    int after = length - place(m_selectionEnd);
    // Upside down, the minimum lies at the far end, as in a vertical slider by default, so the
    // distances change sides.
    if (upsideDown)
        std::swap(before, after);
    // Marking 20 to 50 of 0 to 100 in a channel 200 long gives before = 40 and after = 100, so the
    // range covers pixels 42 to 97. If start isn't below end, the two distances use up the whole
    // length and the margins make the rectangle invalid, which paintEvent tests.
    return channel - (vertical ? QMargins(1, before + 2, 1, after + 2) : QMargins(before + 2, 2, after + 2, 1));
}

void CFlatSlider::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Asks the style for the ticks alone, as the groove and handle are drawn below.
    option.subControls = QStyle::SC_SliderTickmarks;
    if (tickPosition() != NoTicks)
        painter.drawComplexControl(QStyle::CC_Slider, option);

    Canvas canvas{painter, Inks(palette(), isSliderDown() ? DarkenColor(m_faceColor) : m_faceColor)};
    // DrawChannel fills an enabled channel with the Window ink, so replacing that ink sets the
    // channel's colour.
    canvas.Colors[Window] = m_channelColor;
    DrawChannel(canvas, ChannelRect(), *this);
    if (const QRect selection = SelectionRect(option.upsideDown); selection.isValid())
        painter.fillRect(selection, m_selectionColor);
    DrawThumb(canvas, ThumbRect(), *this);
    if (hasFocus())
        canvas.FocusFrame(rect());
}

} // namespace tl58
