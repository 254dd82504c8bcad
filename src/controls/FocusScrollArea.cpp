#include "controls/FocusScrollArea.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace tl58 {
namespace {

// Keeps from `low` to `high` of the contents in a window `span` wide, or the window within them where it is narrower.
void KeepBetween(QScrollBar& bar, int low, int high, int span) {
    const int first = high - span + 1;
    bar.setValue(std::clamp(bar.value(), std::min(first, low), std::max(first, low)));
}

bool MovesFocusOrIsModifier(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift || key == Qt::Key_Control ||
           key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

// However the keys arrive, from within or from outside, the control that takes them comes into view; but while a
// mouse button is down nothing moves under the pointer, so that the release lands on what was pressed.
FocusScrollArea::FocusScrollArea()
    : m_focusChanges(connect(qApp, &QApplication::focusChanged, this, [this] {
          if (!InClick())
              ShowFocus(kFocusMargin, true);
          else
              m_movedByClick = true;
      })) {
    qApp->installEventFilter(this);
    m_afterClick.setSingleShot(true);
    // No further than the click needs, and not under a list that the click has opened, which would be left behind.
    connect(&m_afterClick, &QTimer::timeout, this, [this] {
        if (QApplication::activePopupWidget() == nullptr)
            ShowFocus(0);
    });
}

// The contents pass the focus on as they are destroyed, after the area has stopped following it.
FocusScrollArea::~FocusScrollArea() {
    disconnect(m_focusChanges);
}

// The margin shrinks where the window has no room for it, so that the part itself comes whole into view.
void FocusScrollArea::EnsureVisible(const QRect& part, int margin) {
    const QSize room = (viewport()->size() - part.size()) / 2;
    const QPoint centre = part.center();
    ensureVisible(centre.x(), centre.y(), part.width() / 2 + 1 + std::max(0, std::min(margin, room.width())),
                  part.height() / 2 + 1 + std::max(0, std::min(margin, room.height())));
}

bool FocusScrollArea::InClick() const {
    return QApplication::mouseButtons() != Qt::NoButton || m_afterClick.isActive();
}

QRect FocusScrollArea::PlaceOf(const QWidget& child) const {
    return {child.mapTo(widget(), QPoint()), child.size()};
}

void FocusScrollArea::AddWhereItFits(QRect& kept, const QRect& title) const {
    if (const QRect titled = kept | title; viewport()->rect().contains(QRect({}, titled.size())))
        kept = titled;
}

// A table's titles stand at its left and top edges.
QRect FocusScrollArea::KeptInView(const QWidget& focus, bool arriving) const {
    const QRect whole = PlaceOf(focus);
    const auto* table = qobject_cast<const QAbstractItemView*>(&focus);
    if (table == nullptr || !table->currentIndex().isValid() || viewport()->rect().contains(QRect({}, whole.size())))
        return whole;
    const QRect cell = table->visualRect(table->currentIndex());
    QRect kept(table->viewport()->mapTo(widget(), cell.topLeft()), cell.size());
    if (arriving) {
        AddWhereItFits(kept, {whole.left(), kept.top(), 1, 1});
        AddWhereItFits(kept, {kept.left(), whole.top(), 1, 1});
    }
    return kept;
}

const QWidget* FocusScrollArea::FocusInContents() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && widget() != nullptr && widget()->isAncestorOf(focus) ? focus : nullptr;
}

bool FocusScrollArea::ShowFocus(int margin, bool arriving) {
    const QWidget* focus = FocusInContents();
    if (focus == nullptr)
        return false;
    const QRect kept = KeptInView(*focus, arriving);
    const QPoint before = widget()->pos();
    if (!QRect(-before, viewport()->size()).contains(kept))
        EnsureVisible(kept, margin);
    return widget()->pos() != before;
}

// Whatever a key does, the user sees it done, even where the contents have been scrolled away from the control.
// A click that gives the keys to a control, or that is on the control which has them, brings it into view once the
// time for a second click has passed, so that the second click of a double click lands where the first did; a click
// on anything else leaves the contents where they are.
bool FocusScrollArea::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        m_afterClick.stop(); // the keys show what they reach themselves
        if (watched == QApplication::focusWidget() && !MovesFocusOrIsModifier(static_cast<QKeyEvent*>(event)->key()) &&
            ShowFocus())
            viewport()->repaint(); // at once, so that a list which the key scrolls next has its rows to move
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: m_afterClick.stop(); break;
    case QEvent::MouseButtonRelease:
        if (const QWidget* focus = FocusInContents();
            std::exchange(m_movedByClick, false) ||
            (focus != nullptr && watched->isWidgetType() &&
             (watched == focus || focus->isAncestorOf(static_cast<QWidget*>(watched)))))
            m_afterClick.start(QApplication::doubleClickInterval());
        break;
    default: break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void FocusScrollArea::keyPressEvent(QKeyEvent* event) {
    QScrollArea::keyPressEvent(event);
    if (const QWidget* focus = FocusInContents()) {
        const QRect kept = KeptInView(*focus, false);
        KeepBetween(*horizontalScrollBar(), kept.left(), kept.right(), viewport()->width());
        KeepBetween(*verticalScrollBar(), kept.top(), kept.bottom(), viewport()->height());
    }
}

} // namespace tl58
