/*
 * Implements a push button that reports Enter and loss of focus as signals, and an arrow that
 * changes a bound integer while the mouse holds it. A left press starts the arrow's timer, Step
 * changes the value and restarts the timer at the current speed, and a release or an interruption
 * stops it. Until Bind has been called a press starts no timer.
 */
#include "controls/Buttons.h"

#include "controls/Keys.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace tl58 {
namespace {

constexpr std::array kRepeatMilliseconds{200, 125, 100, 50};
constexpr int kStepsPerSpeed = 10;

struct Arrow {
    const char* Name;
    int Degrees; // clockwise from pointing right
};

Arrow Describe(Qt::ArrowType arrow) {
    switch (arrow) {
    case Qt::DownArrow: return {"Down", 90};
    case Qt::LeftArrow: return {"Left", 180};
    case Qt::UpArrow: return {"Up", 270};
    default: return {"Right", 0};
    }
}

} // namespace

CNotifyButton::CNotifyButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // In a dialog, an auto-default button could be clicked by an Enter meant for another field.
    setAutoDefault(false);
}

void CNotifyButton::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(*event))
        emit ButtonEnter();
    else
        QPushButton::keyPressEvent(event);
}

void CNotifyButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    emit ButtonKillFocus();
}

CRepeatButton::CRepeatButton(Qt::ArrowType arrow, QWidget* parent) : CNotifyButton({}, parent), m_arrow(arrow) {
    setAccessibleName(Describe(arrow).Name);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CRepeatButton::Step);
    // Qt emits released() before clicked(), so the repeat has ended when the page makes its own
    // step.
    connect(this, &QPushButton::released, &m_timer, &QTimer::stop);
}

void CRepeatButton::Bind(int& value, int step, int minimum, int maximum) {
    m_value = &value;
    m_step = step;
    m_minimum = minimum;
    // Keeps the range valid for std::clamp: a minimum of 1 with a maximum of 0 becomes 1 to 1.
    m_maximum = std::max(minimum, maximum);
}

QSize CRepeatButton::sizeHint() const {
    const int height = CNotifyButton::sizeHint().height();
    return {height * 3 / 2, height};
}

void CRepeatButton::Step() {
    // The delay is 200 ms until the tenth step, then 125, 100 from the twentieth and 50 from the
    // thirtieth on.
    const size_t speed = std::min<size_t>(++m_stepsDone / kStepsPerSpeed, kRepeatMilliseconds.size() - 1);
    m_timer.start(kRepeatMilliseconds[speed]);
    *m_value = std::clamp(*m_value + m_step, m_minimum, m_maximum);
    // Also emitted when the value stands at its limit. The timer is restarted earlier, so a
    // handler that hides the button ends the repeat for good.
    emit RepeatStep(*m_value);
}

bool CRepeatButton::event(QEvent* event) {
    // After any of these the release may never arrive.
    constexpr std::array kInterruptions{QEvent::FocusOut, QEvent::WindowDeactivate, QEvent::Hide, QEvent::UngrabMouse};
    if (m_timer.isActive() && std::ranges::count(kInterruptions, event->type()) > 0) {
        m_timer.stop();
        // setDown emits neither released() nor clicked(), so an interrupted hold adds no final
        // step.
        setDown(false);
    }
    return CNotifyButton::event(event);
}

// A held arrow stays held when the pointer slips off it.
bool CRepeatButton::hitButton(const QPoint& position) const {
    return m_timer.isActive() || CNotifyButton::hitButton(position);
}

void CRepeatButton::mousePressEvent(QMouseEvent* event) {
    CNotifyButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isDown() && m_value) {
        m_stepsDone = 0;
        m_timer.start(kRepeatMilliseconds.front());
    }
}

void CRepeatButton::paintEvent(QPaintEvent* event) {
    CNotifyButton::paintEvent(event);
    // The arrow is laid out pointing right around the origin, then turned. A font height of 18
    // gives a half of 6, with the tip at 6 and the base at -4.5.
    const qreal half = fontMetrics().height() / 3.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.rotate(Describe(m_arrow).Degrees);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().buttonText());
    painter.drawPolygon(QPolygonF({{-half * 0.75, -half}, {half, 0}, {-half * 0.75, half}}));
}

} // namespace tl58
