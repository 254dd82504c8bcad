/*
 * Implements a two-part spin button on QAbstractSlider, which supplies the value, the range and
 * the repeating steps. A line edit can be its buddy: a new value is written into the edit, typed
 * text is read back as the value, and a flag stops the second path from setting off the first.
 * Mouse, Up and Down keys and painting go through one mapping from forward or backward to a slider
 * action, so a reversed range works alike in all of them. The halves are drawn by the widget style
 * or in a flat look of their own.
 */
#include "controls/flat/FlatSpinButton.h"

#include "controls/flat/LineArt.h"
#include "model/Numbers.h"
#include "platform/Text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <QStylePainter>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace tl58 {
namespace {

using namespace art;
using enum Ink;

constexpr int kBorder = 2;
constexpr int kThickness = 18;
constexpr char kOwnerProperty[] = "spinButton"; // a buddy listens to the last button that claimed it

// The buddy's sunken border, continued around the button.
const Stroke kBorderAtRight[] = {
    {Shadow, {{L, T}, {R, T}}},
    {Dark, {{L, T + 1}, {R - 1, T + 1}}},
    {Highlight, {{R - 1, T + 1}, {R - 1, B - 1}, {L - 1, B - 1}}},
};

const Stroke kBorderAtLeft[] = {
    {Shadow, {{R, T}, {L, T}, {L, B}}},
    {Dark, {{R, T + 1}, {L + 1, T + 1}, {L + 1, B - 1}}},
    {Highlight, {{L + 1, B - 1}, {R + 1, B - 1}}},
};

const Stroke kPressedFrame[] = {
    {Shadow, {{L, B - 2}, {L, T}, {R - 1, T}}},
    {Highlight, {{R - 1, T}, {R - 1, B - 1}, {L - 1, B - 1}}},
    {Dark, {{L + 1, B - 3}, {L + 1, T + 1}, {R - 2, T + 1}}},
    {Light, {{R - 2, T + 1}, {R - 2, B - 2}, {L, B - 2}}},
    {Face, {{L + 2, B - 3}, {L + 2, T + 2}, {R - 2, T + 2}}},
};

void DrawArrow(const Canvas& canvas, const QRect& rect, QPoint direction, Ink ink) {
    // The arrow is a third of the shorter side deep, but at least two rows: a half of 14 by 9 gets
    // 3.
    const int rows = std::max(2, std::min(rect.width(), rect.height()) / 3);
    const QPoint tip = rect.center() + direction * (rows / 2);
    const QPoint across = direction.transposed();
    // Each row lies one step behind the tip and is wider by one at both ends. For an arrow
    // pointing up, row 0 runs from the tip's x to x - 1, and row 2 from x + 2 to x - 3.
    for (int row = 0; row < rows; ++row)
        canvas.Line(tip - (direction + across) * row, tip - direction * row + across * (row + 1), ink);
}

void DrawFlatHalf(const Canvas& canvas, const QRect& half, QPoint direction, bool disabled, bool pressed) {
    canvas.Bevel(half, Light, Dark);
    canvas.Bevel(Shrunk(half, 1), Highlight, Shadow);
    if (disabled) {
        // The light copy goes first, one pixel down and right, so the grey arrow on top looks
        // engraved.
        DrawArrow(canvas, half.translated(1, 1), direction, Highlight);
        DrawArrow(canvas, half, direction, Shadow);
    } else if (pressed) {
        DrawArrow(canvas, half.translated(1, 1), direction, Frame);
        canvas.Draw(half, kPressedFrame);
    } else {
        DrawArrow(canvas, half, direction, Frame);
    }
}

} // namespace

CFlatSpinButton::CFlatSpinButton(Qt::Orientation orientation, QWidget* parent) : QAbstractSlider(parent) {
    setOrientation(orientation);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Qt emits this after moving the slider position and before taking it over as the value, so
    // the slot can still change it. At 9 in 0 to 9 a step up leaves the position at 9, equal to
    // the value, and it then goes to 0. A step that is merely cut short stops at the end first.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (m_wrap && sliderPosition() == value() && (action == SliderSingleStepAdd || action == SliderSingleStepSub))
            setSliderPosition(action == SliderSingleStepAdd ? minimum() : maximum());
    });
}

void CFlatSpinButton::SetRange(int lower, int upper) {
    // QAbstractSlider wants its range in ascending order, so a descending one is kept as a flag.
    // After SetRange(10, 0) the range is 0 to 10 and the forward half subtracts.
    m_reversed = lower >= upper;
    setInvertedControls(m_reversed);
    setRange(std::min(lower, upper), std::max(lower, upper));
    update();
}

void CFlatSpinButton::SetBuddy(QLineEdit* buddy, Side side) {
    if (m_buddy) {
        m_buddy->disconnect(this);
        m_buddy->removeEventFilter(this);
    }
    m_buddy = buddy;
    m_side = side;
    if (buddy) {
        // Claiming the buddy silences a button that had it before, since that one's OwnsBuddy now
        // fails.
        buddy->setProperty(kOwnerProperty, QVariant::fromValue<void*>(this));
        buddy->installEventFilter(this);
        connect(buddy, &QLineEdit::textChanged, this, &CFlatSpinButton::FollowBuddy);
    }
    // Writes the current value into the new buddy. Without a buddy it just repaints, which a
    // changed side needs as well.
    sliderChange(SliderValueChange);
}

bool CFlatSpinButton::SetFlat(bool flat) {
    update();
    // Flat is refused while wrapping is on, and the caller gets the former setting.
    return std::exchange(m_flat, flat && !m_wrap);
}

void CFlatSpinButton::SetWrap(bool wrap) {
    m_wrap = wrap;
    // Passing the flag through SetFlat again clears it when wrapping goes on. Turning wrapping off
    // doesn't bring the flat look back.
    SetFlat(m_flat);
}

QSize CFlatSpinButton::sizeHint() const {
    return {orientation() == Qt::Vertical ? kThickness : 2 * kThickness, kThickness + 2 * kBorder};
}

bool CFlatSpinButton::OwnsBuddy() const {
    return m_buddy && m_buddy->property(kOwnerProperty).value<void*>() == this;
}

void CFlatSpinButton::FollowBuddy(QString text) {
    if (!OwnsBuddy())
        return;
    // Some locales group thousands with a no-break space.
    const int typed = LeadingInteger(FromQt(text.remove(QChar::Nbsp)));
    // While this is set, sliderChange leaves the text alone. Otherwise a number cut to the range
    // would replace what the user is still typing.
    const QScopedValueRollback following(m_followingBuddy, true);
    setValue(typed);
}

void CFlatSpinButton::sliderChange(SliderChange change) {
    QAbstractSlider::sliderChange(change);
    // Setting the text calls FollowBuddy at once, but the value it finds is already in place, so
    // the exchange ends there.
    if (change == SliderValueChange && OwnsBuddy() && !m_followingBuddy)
        m_buddy->setText(QString::fromStdString(fmt::to_string(value())));
}

bool CFlatSpinButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && OwnsBuddy()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Returning true keeps the key from the edit, while other keys reach it as usual.
            triggerAction(ActionOf(key == Qt::Key_Up));
            return true;
        }
    }
    return QAbstractSlider::eventFilter(watched, event);
}

QAbstractSlider::SliderAction CFlatSpinButton::ActionOf(bool forward) const {
    return forward != m_reversed ? SliderSingleStepAdd : SliderSingleStepSub;
}

QRect CFlatSpinButton::HalfRect(bool forward) const {
    QRect area = rect();
    // The border is left out on the three outer sides, and the side that touches the buddy has
    // none.
    if (m_buddy && m_side != Side::Apart)
        area -= m_side == Side::Right ? QMargins(0, kBorder, kBorder, kBorder) : QMargins(kBorder, kBorder, 0, kBorder);
    // With an odd extent the halves leave a line between them: an area 17 high gives two of 8, at
    // the top and the bottom.
    if (orientation() == Qt::Vertical)
        return QStyle::alignedRect(Qt::LeftToRight, forward ? Qt::AlignTop : Qt::AlignBottom,
                                   {area.width(), area.height() / 2}, area);
    return QStyle::alignedRect(Qt::LeftToRight, forward ? Qt::AlignRight : Qt::AlignLeft,
                               {area.width() / 2, area.height()}, area);
}

void CFlatSpinButton::mousePressEvent(QMouseEvent* event) {
    for (const bool forward : {true, false}) {
        if (event->button() == Qt::LeftButton && HalfRect(forward).contains(event->pos())) {
            // Starts the repeat for a held button, and the next line takes the first step at once.
            // The repeat action also tells paintEvent which half is pressed, so it needs a repaint
            // even if the value stays the same.
            setRepeatAction(ActionOf(forward));
            triggerAction(ActionOf(forward));
            update();
        }
    }
}

void CFlatSpinButton::mouseReleaseEvent(QMouseEvent* /*event*/) {
    setRepeatAction(SliderNoAction);
    update();
}

void CFlatSpinButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    const Canvas canvas{painter, Inks(palette())};
    canvas.Fill(rect(), Face);
    // Comparing actions instead of directions greys the correct half in a reversed range too. Just
    // the flat look uses it.
    const SliderAction blocked = value() == minimum()   ? SliderSingleStepSub
                                 : value() == maximum() ? SliderSingleStepAdd
                                                        : SliderNoAction;
    for (const bool forward : {true, false}) {
        const QPoint direction = (orientation() == Qt::Vertical ? QPoint(0, -1) : QPoint(1, 0)) * (forward ? 1 : -1);
        const bool pressed = repeatAction() == ActionOf(forward);
        if (m_flat) {
            DrawFlatHalf(canvas, HalfRect(forward), direction, blocked == ActionOf(forward) || !isEnabled(), pressed);
            continue;
        }
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = HalfRect(forward);
        option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
        DrawArrow(canvas, option.rect, direction, isEnabled() ? Frame : Shadow);
    }
    // Comes after the halves, on the widget's full rectangle, because HalfRect has kept this
    // border free.
    if (m_flat && m_buddy && m_side != Side::Apart)
        canvas.Draw(rect(), m_side == Side::Right ? Drawing(kBorderAtRight) : Drawing(kBorderAtLeft));
}

} // namespace tl58
