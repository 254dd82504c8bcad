#include "controls/ScrollPage.h"

#include "platform/Help.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace tl58 {
namespace {

// Keeps from `low` to `high` of the body in a window `span` wide, or the window within them where it is narrower.
void KeepBetween(QScrollBar& bar, int low, int high, int span) {
    const int first = high - span + 1;
    bar.setValue(std::clamp(bar.value(), std::min(first, low), std::max(first, low)));
}

} // namespace

CScrollPage::CScrollPage(const QString& helpTopic) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(new QWidget);
    SetHelpTopic(*this, helpTopic);
    qApp->installEventFilter(this);
}

// Whatever a key does, the user sees it done, even where the page has been scrolled away from the control.
bool CScrollPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool movesFocus = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        const bool isModifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
                                key == Qt::Key_Meta || key == Qt::Key_AltGr;
        if (const QWidget* focus = FocusInBody(); focus != nullptr && !movesFocus && !isModifier) {
            const QPoint before = Body()->pos();
            EnsureVisible(KeptInView(*focus));
            // Drawn at once, so that a list which the key scrolls next has its rows to move.
            if (Body()->pos() != before)
                viewport()->repaint();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void CScrollPage::EnsureVisible(const QRect& part, int margin) {
    const QPoint centre = part.center();
    ensureVisible(centre.x(), centre.y(), part.width() / 2 + 1 + margin, part.height() / 2 + 1 + margin);
}

QRect CScrollPage::PlaceOf(const QWidget& child) const {
    return {child.mapTo(Body(), QPoint()), child.size()};
}

QRect CScrollPage::KeptInView(const QWidget& focus) const {
    const QRect whole = PlaceOf(focus);
    const auto* table = qobject_cast<const QAbstractItemView*>(&focus);
    if (table == nullptr || !table->currentIndex().isValid() || viewport()->rect().contains(QRect({}, whole.size())))
        return whole;
    const QRect cell = table->visualRect(table->currentIndex());
    return {table->viewport()->mapTo(Body(), cell.topLeft()), cell.size()};
}

const QWidget* CScrollPage::FocusInBody() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && Body()->isAncestorOf(focus) ? focus : nullptr;
}

void CScrollPage::keyPressEvent(QKeyEvent* event) {
    QScrollArea::keyPressEvent(event);
    if (const QWidget* focus = FocusInBody()) {
        const QRect kept = KeptInView(*focus);
        KeepBetween(*horizontalScrollBar(), kept.left(), kept.right(), viewport()->width());
        KeepBetween(*verticalScrollBar(), kept.top(), kept.bottom(), viewport()->height());
    }
}

// A page starts at its top left, unless a control of it has the keys: a new page may have given them to one before
// it was laid out.
void CScrollPage::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    if (const QWidget* focus = FocusInBody())
        EnsureVisible(KeptInView(*focus));
}

CScrollPage* PageOf(QWidget& widget) {
    for (QWidget* holder = widget.parentWidget(); holder != nullptr; holder = holder->parentWidget())
        if (auto* page = qobject_cast<CScrollPage*>(holder); page != nullptr && page->widget()->isAncestorOf(&widget))
            return page;
    return nullptr;
}

} // namespace tl58
