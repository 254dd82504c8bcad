#include "controls/grid/PopupListBox.h"

#include "controls/Keys.h"
#include "controls/ScrollPage.h"
#include "model/CodeTable.h"
#include "platform/Text.h"

#include <QScrollBar>

#include <algorithm>

namespace tl58 {
namespace {

bool IsStep(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
           key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

CPopupListBox::CPopupListBox(QWidget* parent) : QListWidget(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    // The wheel turns the list alone, by its rows or its scroll bar: past its ends, or on a list too short to scroll,
    // it does nothing, rather than scroll the page behind it.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    connect(this, &QListWidget::itemDoubleClicked, this, &CPopupListBox::ListEnter);
    connect(this, &QListWidget::itemClicked, this, &CPopupListBox::ListSelect);
}

void CPopupListBox::Fill(const CodeTable& choices) {
    QStringList texts;
    for (const Choice& choice : choices.Items)
        texts << ToQt(choice.Text);
    clear();
    addItems(texts);
}

bool CPopupListBox::focusNextPrevChild(bool next) {
    if (isHidden())
        return QListWidget::focusNextPrevChild(next);
    emit ListTab();
    return true;
}

void CPopupListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    if (IsEnter(*event)) {
        emit ListEnter();
    } else if (event->key() != Qt::Key_Escape) {
        QListWidget::keyPressEvent(event);
        if (currentRow() != before)
            emit ListSelect();
        // A step past its ends does nothing, rather than scroll the page behind it.
        if (IsStep(event->key()))
            event->accept();
    }
}

void ShowPopupList(CPopupListBox& list, QRect place, const QString& currentText, Qt::Edge anchor) {
    const int frame = 2 * list.frameWidth();
    const int lineHeight = std::max(list.sizeHintForRow(0), 1);
    // On a page that scrolls, the list is no larger than the page's window, so that it can be seen whole.
    CScrollPage* page = PageOf(list);
    QSize window(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (page != nullptr) {
        window = page->viewport()->size();
        window.setHeight(std::max((window.height() - frame) / lineHeight, 1) * lineHeight + frame);
    }
    place.setHeight(std::min(place.height(), window.height()));
    const int lines = std::max((place.height() - frame) / lineHeight, std::min(list.count(), 2));
    const int scrollBar = lines < list.count() ? list.verticalScrollBar()->sizeHint().width() : 0;
    const QSize size = place.size()
                           .expandedTo({list.sizeHintForColumn(0) + scrollBar + frame, lines * lineHeight + frame})
                           .boundedTo(window);

    const QSize room = (list.parentWidget()->size() - size).expandedTo({0, 0});
    const int x = anchor == Qt::LeftEdge ? place.x() : place.x() + place.width() - size.width();
    list.setGeometry({QPoint(std::clamp(x, 0, room.width()), std::clamp(place.y(), 0, room.height())), size});
    list.raise();
    list.show();
    // Before it has the keys, so that the page moves no further than the list needs; but a list that a click opens
    // comes into view once the click is done, so that nothing moves under the pointer.
    if (page != nullptr && !page->InClick())
        page->EnsureVisible(list.geometry());

    const QList<QListWidgetItem*> matches = list.findItems(currentText, Qt::MatchExactly);
    list.setCurrentItem(matches.isEmpty() ? list.item(0) : matches.first());
    list.setFocus();
}

} // namespace tl58
