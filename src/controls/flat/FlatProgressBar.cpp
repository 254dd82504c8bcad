/*
 * Draws a progress bar as a shaded tube whose length follows the value, or as slanting stripes
 * that a timer moves along. The running timer is itself the marquee state, and each tick advances
 * a phase that the next paint turns into stripe positions. Painting fills the background, then the
 * bar, and lays the shading strokes on top.
 */
#include "controls/flat/FlatProgressBar.h"

#include "controls/flat/LineArt.h"

#include <QPainter>

#include <algorithm>

namespace tl58 {
namespace {

using namespace art;
using enum Ink;

constexpr int kMarqueeMilliseconds = 25;
constexpr int kStripePitch = 20;
constexpr int kLowestTube = 4;
// One line is drawn per ink, so a stripe takes 10 of the 20 pixels of the pitch. The other 10 keep
// the Lighter3 of the bar's fill.
constexpr Ink kStripe[] = {Darker2, Darker1, Own, Lighter1, Lighter2, Lighter3, Lighter2, Lighter1, Own, Darker1};

// The order counts where strokes share a pixel, as at (R - 2, T + 1), which is first Own and then
// Darker1.
const Stroke kHorizontalTube[] = {
    {Lighter1, {{L + 2, B - 4}, {R - 2, B - 4}}},
    {Lighter1, {{L + 2, T + 2}, {R - 2, T + 2}}},
    {Lighter1, {{L + 1, B - 3}}},
    {Lighter1, {{L + 1, T + 1}}},
    {Lighter2, {{L + 2, B - 5}, {R - 3, B - 5}, {R - 3, T + 3}, {L + 1, T + 3}}},
    {Lighter2, {{L + 1, B - 4}}},
    {Lighter2, {{L + 1, T + 2}}},
    {Own, {{L, B - 1}, {L, T}, {L + 2, T}}},
    {Own, {{L + 1, B - 2}}},
    {Own, {{L + 2, B - 3}, {R - 2, B - 3}}},
    {Own, {{L + 2, T + 1}, {R - 1, T + 1}}},
    {Darker1, {{L + 2, B - 2}, {R - 2, B - 2}, {R - 2, T + 1}}},
    {Darker1, {{L + 2, T}, {R, T}}},
    {Darker1, {{L + 1, B - 1}}},
    {Darker2, {{L + 2, B - 1}, {R - 1, B - 1}, {R - 1, T}}},
    {DarkMix, {{R, T}, {R, B}}},
    {Shadow, {{R + 1, T}, {R + 1, B}}},
};

const Stroke kVerticalTube[] = {
    {Own, {{L, T + 1}, {L, T}, {R, T}}},
    {Own, {{L + 1, B - 2}, {L + 1, T + 1}}},
    {Own, {{R - 3, B - 3}, {R - 3, T + 1}}},
    {Own, {{R - 2, T + 1}}},
    {Lighter1, {{L + 2, B - 3}, {L + 2, T + 1}}},
    {Lighter1, {{R - 4, B - 3}, {R - 4, T + 1}}},
    {Lighter1, {{L + 1, T + 1}}},
    {Lighter1, {{R - 3, T + 1}}},
    {Lighter2, {{L + 3, B - 3}, {L + 3, T + 1}}},
    {Lighter2, {{R - 5, B - 3}, {R - 5, T + 1}}},
    {Lighter2, {{L + 2, T + 1}}},
    {Lighter2, {{R - 4, T + 1}}},
    {Darker1, {{L, B - 1}, {L, T + 1}}},
    {Darker1, {{L + 2, B - 2}, {R - 2, B - 2}, {R - 2, T + 1}}},
    {Darker1, {{R - 1, T + 1}}},
    {Darker2, {{L + 1, B - 1}, {R - 1, B - 1}, {R - 1, T + 1}}},
};

void DrawStripes(const Canvas& canvas, QSize size, bool vertical, int phase) {
    // Two stripes more than fit cover both ends while the pattern moves. A bar 100 wide gets 100 /
    // 20 + 2 = 7, which at phase 0 start at x = -19, 1, 21 and so on up to 101. A growing phase
    // moves them right, or up in a vertical bar.
    const int stripes = (vertical ? size.height() : size.width()) / kStripePitch + 2;
    const int length = vertical ? size.width() + 1 : size.height();
    for (int stripe = 0; stripe < stripes; ++stripe) {
        QPoint from = vertical ? QPoint(0, size.height() - phase - kStripePitch * stripe)
                               : QPoint(phase + kStripePitch * (stripe - 1) + 1, 0);
        for (const Ink ink : kStripe) {
            canvas.Line(from, from + QPoint(length, length), ink);
            from += vertical ? QPoint(0, 1) : QPoint(1, 0);
        }
    }
}

} // namespace

CFlatProgressBar::CFlatProgressBar(QWidget* parent)
    : QProgressBar(parent), m_barColor(palette().color(QPalette::Active, QPalette::Highlight)) {
    setTextVisible(false);
    connect(&m_marquee, &QTimer::timeout, this, [this] {
        // The pattern repeats after one pitch, so going back to 0 shows no jump.
        m_phase = (m_phase + 1) % kStripePitch;
        update();
    });
}

void CFlatProgressBar::SetBarColor(const QColor& color) {
    m_barColor = color;
    update();
}

void CFlatProgressBar::SetMarquee(bool on) {
    m_phase = 0;
    on ? m_marquee.start(kMarqueeMilliseconds) : m_marquee.stop();
    // Stopping the timer ends its repaints, so this one brings back the normal bar.
    update();
}

QRect CFlatProgressBar::FilledPart() const {
    // After reset() the value lies below the minimum, which also counts as empty.
    if (value() <= minimum())
        return {};
    const auto share = [&](int extent) {
        // The 64-bit product can't overflow even for the full int range, and the divisor stays at
        // least 1 when both ends are equal. A value of 50 in 0 to 200 fills 50 * 120 / 200 = 30 of
        // 120 pixels.
        return static_cast<int>((qint64{value()} - minimum()) * extent /
                                std::max<qint64>(qint64{maximum()} - minimum(), 1));
    };
    if (orientation() == Qt::Horizontal)
        return {0, 0, share(width()), height()};
    // A vertical bar grows from the bottom: 30 of 120 pixels start at y = 90.
    return {0, height() - share(height()), width(), share(height())};
}

void CFlatProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const Canvas canvas{painter, Inks(palette(), m_barColor)};
    const bool vertical = orientation() == Qt::Vertical;
    const QRect bar = IsMarquee() ? rect() : FilledPart();
    canvas.Fill(rect(), Face);
    // Without a filled part the background is the whole picture, and the strokes would have no
    // room.
    if (bar.isEmpty())
        return;
    canvas.Fill(bar, Lighter3);
    if (IsMarquee())
        DrawStripes(canvas, size(), vertical, m_phase);
    else if (!vertical)
        canvas.Draw(bar, kHorizontalTube);
    else if (bar.height() < kLowestTube)
        canvas.Box(bar, kSquare, Darker1, Own);
    else
        canvas.Draw(bar, kVerticalTube);
}

} // namespace tl58
